#include "snapshot/Snapshot.h"

#include "desk/Desk.h"
#include "platform/Profile.h"
#include "platform/Text.h"
#include "snapshot/SnapshotKeys.h"

#include <filesystem>
#include <optional>
#include <sstream>
#include <utility>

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

bool Write(const std::string& path, const desk::DeskState& state, const desk::LevelsBelow& below,
           std::string* foreignLink) {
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

    return document.Save(path, foreignLink);
}

std::optional<Contents> Read(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const ProfileDocument document = ProfileDocument::Load(path);
    const auto read = [&document](const char* section, const char* key) {
        return document.GetInt(section, key, 0);
    };

    Contents contents;
    desk::DeskState& state = contents.state;
    state.threeDee = read(kGeneral, general::k3D);
    // The 3D enable bit is the 3D mode's: only loopback and the mic input are read from the flags.
    const int flags = read(kGeneral, general::kFlags);
    state.loopback = (flags & desk::LoopbackBit) != 0;
    state.mic2 = (flags & desk::Mic2Bit) != 0;

    for (const desk::Strip strip : desk::MuteFileOrder) {
        state.strips[strip].mute = read(kMutes, desk::RowOf(strip).muteKey) != 0;
    }
    state.recordSource = read(kMisc, misc::kRecordSource);
    state.micBoost = read(kMisc, misc::kMicBoost) != 0;

    for (const desk::StripRow& row : desk::Strips) {
        desk::StripState& strip = state.strips[row.strip];
        strip.level = read(kVolumes, row.key);
        if (row.hasKnob) {
            strip.frame = desk::FrameOfPan(read(kPans, row.key));
        }
        std::istringstream stored(document.Get(kVolumes, CardLevelsKey(row)).value_or(std::string()));
        int left = 0;
        int right = 0;
        if (stored >> left >> right) {
            contents.below[row.strip] = std::pair{left, right};
        }
        const std::optional<std::string> label = document.Get(kLabels, row.labelKey);
        strip.label = label ? LabelFromFile(*label) : QString::fromLatin1(row.labelKey);
    }
    return contents;
}

} // namespace snapshot
