#include "snapshot/Snapshot.h"

#include "codec/Ac97.h"
#include "desk/Desk.h"
#include "platform/Profile.h"
#include "platform/Text.h"
#include "snapshot/SnapshotKeys.h"

#include <algorithm>
#include <limits>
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

// A knob's travel in pan units, and the lowest level a card can hold below a fader's bottom: an AC97
// attenuation field has at most six bits, 63 steps under level 31.
constexpr int kPanLimit = 30;
constexpr int kLowestLevelBelow = 31 - 63;

constexpr const char* kSections[] = {kGeneral, kMutes, kMisc, kVolumes, kPans, kLabels};

// A stored name as a label shows it: UTF-8, or Windows-1252 when the bytes are not valid UTF-8 (a file from
// an older Windows system), cut at a character boundary.
QString LabelFromFile(const std::string& stored) {
    return QString::fromStdString(platform::CutUtf8(platform::DecodeStoredText(stored), kMaxLabelBytes));
}

std::string CardLevelsKey(const desk::StripRow& row) {
    return std::string(row.key) + volumes::kCardLevelsSuffix;
}

// A solo strip's bit in the masks of the Solo key; the solo strips are the first six.
int SoloBit(desk::Strip strip) {
    return 1 << strip;
}
constexpr int kSoloStrips = 0x3F;

bool IsSnapshot(const ProfileDocument& document) {
    return document.found() == ProfileDocument::Found::Read &&
           std::any_of(std::begin(kSections), std::end(kSections),
                       [&document](const char* section) { return document.HasSection(section); });
}

// The mask of the solo strips whose stored mute is on.
template <typename Muted> int MuteMask(Muted muted) {
    int mask = 0;
    for (const desk::StripRow& row : desk::Strips) {
        if (row.hasSolo && muted(row.strip)) {
            mask |= SoloBit(row.strip);
        }
    }
    return mask;
}

void WriteSolos(ProfileDocument& document, const desk::DeskState& state, const CodecSettings& codec) {
    int solos = 0;
    int memories = 0;
    for (const desk::StripRow& row : desk::Strips) {
        if (row.hasSolo) {
            solos |= state.strips[row.strip].solo ? SoloBit(row.strip) : 0;
            memories |= state.strips[row.strip].muteMemory ? SoloBit(row.strip) : 0;
        }
    }
    if (solos == 0) {
        document.Remove(kMutes, mutes::kSolo);
        return;
    }
    const int muted = MuteMask([&codec](desk::Strip strip) { return codec.mutes[strip] != 0; });
    document.Set(kMutes, mutes::kSolo,
                 std::to_string(solos) + ' ' + std::to_string(memories) + ' ' + std::to_string(muted));
}

// The stored solos, where the Solo key still goes with the stored mutes and describes a desk the solo
// rules can give: a soloed strip is never muted.
void ReadSolos(const ProfileDocument& document, desk::DeskState& state) {
    std::istringstream stored(document.Get(kMutes, mutes::kSolo).value_or(std::string()));
    int solos = 0;
    int memories = 0;
    int muted = 0;
    if (!(stored >> solos >> memories >> muted)) {
        return;
    }
    const int mutes = MuteMask([&state](desk::Strip strip) { return state.strips[strip].mute; });
    if (solos <= 0 || (solos & ~kSoloStrips) != 0 || (memories & ~kSoloStrips) != 0 || muted != mutes ||
        (solos & mutes) != 0) {
        return;
    }
    for (const desk::StripRow& row : desk::Strips) {
        if (row.hasSolo) {
            state.strips[row.strip].solo = (solos & SoloBit(row.strip)) != 0;
            state.strips[row.strip].muteMemory = (memories & SoloBit(row.strip)) != 0;
        }
    }
}

void Fill(ProfileDocument& document, const desk::DeskState& state, const CodecSettings& codec,
          const desk::LevelsBelow& below) {
    SetInt(document, kGeneral, general::k3D, codec.threeDee);
    SetInt(document, kGeneral, general::kFlags, codec.flags);

    for (const desk::Strip strip : desk::MuteFileOrder) {
        SetInt(document, kMutes, desk::RowOf(strip).muteKey, codec.mutes[strip]);
    }
    WriteSolos(document, state, codec);

    SetInt(document, kMisc, misc::kRecordSource, codec.recordSource);
    SetInt(document, kMisc, misc::kMicBoost, codec.micBoost);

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
}

} // namespace

CodecSettings ReadCodecSettings(Ac97& codec) {
    CodecSettings settings;
    settings.threeDee = codec.Get3DDepth();
    settings.flags = codec.GetGeneralFlags(0xFFFF);
    for (const desk::StripRow& row : desk::Strips) {
        settings.mutes[row.strip] = row.target == desk::RecordGainTarget
                                        ? codec.GetRecordMute()
                                        : codec.GetDestinationMute(row.target);
    }
    settings.recordSource = codec.GetRecordSource();
    settings.micBoost = codec.GetMicBoost();
    return settings;
}

bool Write(const std::string& path, const desk::DeskState& state, const CodecSettings& codec,
           const desk::LevelsBelow& below, std::string* foreignLink) {
    ProfileDocument document = ProfileDocument::Load(path, kMaxSnapshotSize);
    if (document.found() == ProfileDocument::Found::Unreadable) {
        // Content that could not be seen is never replaced.
        return false;
    }
    if (!IsSnapshot(document)) {
        document = ProfileDocument();
    }
    Fill(document, state, codec, below);
    if (document.Size() > kMaxSnapshotSize) {
        // Kept lines that leave no room for the desk's keys go: a file too large to read again is no
        // snapshot to keep them in.
        document = ProfileDocument();
        Fill(document, state, codec, below);
    }
    return document.Save(path, foreignLink, kMaxSnapshotSize);
}

std::optional<Contents> Read(const std::string& path) {
    const ProfileDocument document = ProfileDocument::Load(path, kMaxSnapshotSize);
    if (!IsSnapshot(document)) {
        return std::nullopt;
    }
    const auto read = [&document](const char* section, const std::string& key) {
        return document.GetInt(section, key, 0);
    };

    Contents contents;
    desk::DeskState& state = contents.state;
    // A depth outside the codec's range leaves the 3D mode and the codec as they were, as one above 3
    // always has: a negative one is not written as its low bits, a depth the desk never showed.
    const int threeDee = read(kGeneral, general::k3D);
    state.threeDee = threeDee < 0 ? std::numeric_limits<int>::max() : threeDee;
    // The 3D enable bit is the 3D mode's: only loopback and the mic input are read from the flags.
    const int flags = read(kGeneral, general::kFlags);
    state.loopback = (flags & desk::LoopbackBit) != 0;
    state.mic2 = (flags & desk::Mic2Bit) != 0;

    for (const desk::Strip strip : desk::MuteFileOrder) {
        desk::StripState& stored = state.strips[strip];
        stored.mute = read(kMutes, desk::RowOf(strip).muteKey) != 0;
        stored.muteMemory = stored.mute && desk::RowOf(strip).target != desk::RecordGainTarget;
    }
    ReadSolos(document, state);
    state.recordSource = read(kMisc, misc::kRecordSource);
    state.micBoost = read(kMisc, misc::kMicBoost) != 0;

    for (const desk::StripRow& row : desk::Strips) {
        desk::StripState& strip = state.strips[row.strip];
        strip.level = read(kVolumes, row.key);
        if (row.hasKnob) {
            strip.frame = desk::FrameOfPan(std::clamp(read(kPans, row.key), -kPanLimit, kPanLimit));
        }
        std::istringstream stored(document.Get(kVolumes, CardLevelsKey(row)).value_or(std::string()));
        int left = 0;
        int right = 0;
        if (stored >> left >> right) {
            contents.below[row.strip] =
                std::pair{std::clamp(left, kLowestLevelBelow, 0), std::clamp(right, kLowestLevelBelow, 0)};
        }
        const std::optional<std::string> label = document.Get(kLabels, row.labelKey);
        strip.label = label ? LabelFromFile(*label) : QString::fromLatin1(row.labelKey);
    }
    return contents;
}

} // namespace snapshot
