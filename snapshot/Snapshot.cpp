#include "snapshot/Snapshot.h"

#include "desk/Desk.h"
#include "platform/Profile.h"
#include "platform/Text.h"
#include "snapshot/SnapshotKeys.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>

namespace snapshot {

namespace {

using platform::ProfileDocument;

void SetInt(ProfileDocument& document, const char* section, const char* key, int value) {
    document.Set(section, key, std::to_string(value));
}

// The longest name a file gives back, in bytes of UTF-8: what the classic 64-byte read buffer held.
constexpr std::size_t kMaxLabelBytes = 63;

// A stored name as a label shows it: UTF-8, or Windows-1252 when the bytes are not valid UTF-8 (a file from
// an older Windows system), cut at a character boundary.
QString LabelFromFile(const std::string& stored) {
    return QString::fromStdString(platform::CutUtf8(platform::DecodeStoredText(stored), kMaxLabelBytes));
}

std::string CardLevelsKey(const desk::StripRow& row) {
    return std::string(row.key) + volumes::kCardLevelsSuffix;
}

int Bit(bool on) {
    return on ? 1 : 0;
}

// The codec's general-purpose register as the desk sets it: loopback, the mic input and 3D's enable bit.
int GeneralFlags(const desk::DeskState& state) {
    return (state.loopback ? desk::LoopbackBit : 0) | (state.mic2 ? desk::Mic2Bit : 0) |
           (state.threeDee != 0 ? desk::ThreeDeeBit : 0);
}

} // namespace

bool Write(const std::string& path, const desk::DeskState& state, const desk::LevelsBelow& below) {
    ProfileDocument document = ProfileDocument::Load(path);

    SetInt(document, kGeneral, general::k3D, state.threeDee);
    SetInt(document, kGeneral, general::kFlags, GeneralFlags(state));

    for (const desk::Strip strip : desk::MuteFileOrder) {
        SetInt(document, kMutes, desk::RowOf(strip).muteKey, Bit(state.strips[strip].mute));
    }

    SetInt(document, kMisc, misc::kRecordSource, state.recordSource);
    SetInt(document, kMisc, misc::kMicBoost, Bit(state.micBoost));

    for (const desk::StripRow& row : desk::Strips) {
        SetInt(document, kVolumes, row.key, state.strips[row.strip].level);
        if (const auto& levels = below[row.strip]) {
            document.Set(kVolumes, CardLevelsKey(row),
                         std::to_string(levels->first) + ' ' + std::to_string(levels->second));
        } else {
            document.Remove(kVolumes, CardLevelsKey(row));
        }
    }
    for (const desk::StripRow& row : desk::Strips) {
        if (row.hasKnob) {
            SetInt(document, kPans, row.key, desk::PanOfFrame(state.strips[row.strip].frame));
        }
    }
    for (const desk::StripRow& row : desk::Strips) {
        // Written whole, however long; the document writes line breaks in it as spaces, so no name can add
        // keys or sections.
        document.Set(kLabels, row.labelKey, state.strips[row.strip].label.toStdString());
    }

    return document.Save(path);
}

bool Read(const std::string& path, desk::Desk& desk) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return false;
    }
    const ProfileDocument document = ProfileDocument::Load(path);
    const auto read = [&document](const char* section, const char* key) {
        return document.GetInt(section, key, 0);
    };

    desk.Set3DMode(read(kGeneral, general::k3D));
    const int flags = read(kGeneral, general::kFlags);
    desk.SetLoopback((flags & desk::LoopbackBit) != 0);
    desk.SetMicInput((flags & desk::Mic2Bit) != 0);

    // Forcing each mute makes it reach the codec even when the desk already shows it, and every manual mute
    // memory ends equal to the stored value; then no solo is left on.
    for (const desk::Strip strip : desk::MuteFileOrder) {
        desk.ForceMute(strip, read(kMutes, desk::RowOf(strip).muteKey) != 0);
        desk.SetSolo(strip, false);
    }

    desk.SelectRecordSource(desk::DeskSourceFor(read(kMisc, misc::kRecordSource)));
    desk.SetMicBoost(read(kMisc, misc::kMicBoost) != 0);

    for (const desk::StripRow& row : desk::Strips) {
        const int before = desk.State().strips[row.strip].level;
        desk.SetLevel(row.strip, read(kVolumes, row.key));
        // The pans below write every other strip's levels anyway; Mic has no knob, so an unchanged Mic level
        // would leave the codec at its reset level.
        if (!row.hasKnob && desk.State().strips[row.strip].level == before) {
            desk.WriteLevels(row.strip);
        }
    }

    for (const desk::StripRow& row : desk::Strips) {
        if (row.hasKnob) {
            desk.SetPan(row.strip, desk::FrameOfPan(read(kPans, row.key)));
        }
    }

    // Last, as the pans above have written every level the faders give.
    for (const desk::StripRow& row : desk::Strips) {
        std::istringstream stored(document.Get(kVolumes, CardLevelsKey(row)).value_or(std::string()));
        int left = 0;
        int right = 0;
        if (stored >> left >> right) {
            desk.SetLevelsBelow(row.strip, left, right);
        }
    }

    for (const desk::StripRow& row : desk::Strips) {
        const std::optional<std::string> stored = document.Get(kLabels, row.labelKey);
        desk.SetLabel(row.strip, stored ? LabelFromFile(*stored) : QString::fromLatin1(row.labelKey));
    }
    return true;
}

} // namespace snapshot
