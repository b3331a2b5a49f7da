#include "desk/Desk.h"

#include "codec/Ac97.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace desk {

namespace {

// Side flags of the codec's level functions.
constexpr std::uint8_t LeftSide = 1;
constexpr std::uint8_t RightSide = 2;

constexpr int ThreeDeeModes = 4;

// Marks a solo update for its whole extent, so the mute changes it makes leave memories and solos alone.
class SoloUpdate {
public:
    explicit SoloUpdate(bool& flag) : flag_(flag) { flag_ = true; }
    ~SoloUpdate() { flag_ = false; }
    SoloUpdate(const SoloUpdate&) = delete;
    SoloUpdate& operator=(const SoloUpdate&) = delete;

private:
    bool& flag_;
};

// The card's fields as the desk looks at them: each strip's levels (packed) and mute, then the mic boost,
// the record source, the general flags and the 3D depth. A field whose register could not be read is
// Unread and is neither shown nor remembered.
constexpr int Unread = -1;
constexpr int LevelsBase = 64;
constexpr int BoostField = 2 * StripCount;
constexpr int SourceField = BoostField + 1;
constexpr int FlagsField = SourceField + 1;
constexpr int DepthField = FlagsField + 1;
constexpr int FieldCount = DepthField + 1;

int LevelsField(int strip) {
    return 2 * strip;
}
int MuteField(int strip) {
    return 2 * strip + 1;
}

bool IsDeskSource(int source) {
    if (source == StereoMixSource || source == MonoMixSource) {
        return true;
    }
    return source != NoSource && std::any_of(Strips.begin(), Strips.end(), [source](const StripSpec& spec) {
               return spec.recordSource == source;
           });
}

} // namespace

DeskState::DeskState() {
    for (const StripSpec& spec : Strips) {
        StripState& strip = strips[spec.strip];
        strip.level = spec.maxLevel;
        strip.label = QString::fromUtf8(spec.caption);
    }
}

bool DeskState::Records(Strip strip) const {
    return recordSource != NoSource && SpecOf(strip).recordSource == recordSource;
}

int DeskState::Pan(Strip strip) const {
    return SpecOf(strip).hasKnob ? PanOfFrame(strips[strip].frame) : 0;
}

int DeskSourceFor(int source) {
    return IsDeskSource(source) ? source : SpecOf(Line).recordSource;
}

Desk::Desk(QObject* parent) : QObject(parent) {}

void Desk::SetLevel(Strip strip, int level) {
    const int clamped = std::clamp(level, 0, SpecOf(strip).maxLevel);
    if (clamped == state_.strips[strip].level) {
        return;
    }
    state_.strips[strip].level = clamped;
    emit stripChanged(strip, Function::Volume);
    WriteLevels(strip);
}

void Desk::SetPan(Strip strip, int frame) {
    if (SpecOf(strip).hasKnob && frame < FrameCount) {
        const int stored = std::max(frame, -1);
        if (stored != state_.strips[strip].frame) {
            state_.strips[strip].frame = stored;
            emit stripChanged(strip, Function::Pan);
        }
    }
    WriteLevels(strip);
}

void Desk::WriteLevels(Strip strip) const {
    int left = 0;
    int right = 0;
    // A knob without a frame gives a pan outside the law's range: then the codec keeps its levels.
    if (!Ac97::PanToLevels(state_.strips[strip].level, state_.Pan(strip), &left, &right)) {
        return;
    }
    const int target = SpecOf(strip).target;
    if (target == RecordGainTarget) {
        Ac97::SetRecordGain(left, LeftSide);
        Ac97::SetRecordGain(right, RightSide);
    } else {
        Ac97::SetDestinationVolume(target, left, LeftSide);
        Ac97::SetDestinationVolume(target, right, RightSide);
    }
}

void Desk::SetMute(Strip strip, bool on) {
    StripState& state = state_.strips[strip];
    if (state.mute == on) {
        return;
    }
    state.mute = on;
    emit stripChanged(strip, Function::Mute);
    const StripSpec& spec = SpecOf(strip);
    // Emu In's mute is the record mute, which no solo touches: it keeps no memory.
    if (spec.target == RecordGainTarget) {
        Ac97::SetRecordMute(on);
        return;
    }
    if (!soloUpdating_) {
        state.muteMemory = on;
    }
    Ac97::SetDestinationMute(spec.target, on);
    // A strip muted by hand cannot stay soloed; turning its solo off may release the solo of the others,
    // after this strip's own mute has reached the codec.
    if (on && !soloUpdating_) {
        SetSolo(strip, false);
    }
}

void Desk::ForceMute(Strip strip, bool on) {
    SetMute(strip, !on);
    SetMute(strip, on);
}

void Desk::SetSolo(Strip strip, bool on) {
    StripState& state = state_.strips[strip];
    if (!SpecOf(strip).hasSolo || state.solo == on) {
        return;
    }
    state.solo = on;
    emit stripChanged(strip, Function::Solo);
    if (on) {
        ApplySolo(strip);
    } else {
        ReleaseSolo();
    }
}

void Desk::ApplySolo(Strip soloed) {
    const SoloUpdate update(soloUpdating_);
    for (const StripSpec& spec : Strips) {
        if (!spec.hasSolo) {
            continue;
        }
        if (spec.strip == soloed) {
            SetMute(spec.strip, false);
        } else if (!state_.strips[spec.strip].solo) {
            SetMute(spec.strip, true);
        }
    }
}

void Desk::ReleaseSolo() {
    const bool soloOn = std::any_of(Strips.begin(), Strips.end(),
                                    [this](const StripSpec& spec) { return state_.strips[spec.strip].solo; });
    const SoloUpdate update(soloUpdating_);
    for (const StripSpec& spec : Strips) {
        const StripState& state = state_.strips[spec.strip];
        if (spec.hasSolo && !state.solo) {
            // Another strip is still soloed, since this one is not: stay muted; else back to the memory.
            SetMute(spec.strip, soloOn || state.muteMemory);
        }
    }
}

void Desk::SelectRecordSource(int source) {
    if (IsDeskSource(source)) {
        Ac97::SetRecordSource(source);
    }
    ShowRecordSource(source);
}

bool Desk::NeedsFeedbackQuestion(int source) const {
    const bool mix = source == StereoMixSource || source == MonoMixSource;
    const bool mixSelected = state_.recordSource == StereoMixSource || state_.recordSource == MonoMixSource;
    return mix && !mixSelected;
}

void Desk::ShowRecordSource(int source) {
    // A source the desk has no control for (the codec's phone input, say) shows no control selected.
    const int shown = IsDeskSource(source) ? source : NoSource;
    const int before = state_.recordSource;
    if (shown == before) {
        return;
    }
    state_.recordSource = shown;
    for (const StripSpec& spec : Strips) {
        if (spec.recordSource != NoSource && (spec.recordSource == before || spec.recordSource == shown)) {
            emit stripChanged(spec.strip, Function::Record);
        }
    }
    for (const auto& [feature, code] :
         {std::pair{Feature::StereoMix, StereoMixSource}, std::pair{Feature::MonoMix, MonoMixSource}}) {
        if (code == before || code == shown) {
            emit featureChanged(feature);
        }
    }
}

void Desk::SetMicBoost(bool on) {
    if (on == state_.micBoost) {
        return;
    }
    ShowMicBoost(on);
    Ac97::SetMicBoost(on);
}

void Desk::ShowMicBoost(bool on) {
    if (on == state_.micBoost) {
        return;
    }
    state_.micBoost = on;
    emit featureChanged(Feature::Boost);
}

void Desk::SetLoopback(bool on) {
    Ac97::SetGeneralFlags(on ? LoopbackBit : 0, LoopbackBit);
    ShowLoopback(on);
}

void Desk::ShowLoopback(bool on) {
    if (on == state_.loopback) {
        return;
    }
    state_.loopback = on;
    emit featureChanged(Feature::Loopback);
}

void Desk::SetMicInput(bool mic2) {
    Ac97::SetGeneralFlags(mic2 ? Mic2Bit : 0, Mic2Bit);
    ShowMicInput(mic2);
}

void Desk::ShowMicInput(bool mic2) {
    if (mic2 == state_.mic2) {
        return;
    }
    state_.mic2 = mic2;
    emit featureChanged(Feature::MicSelect);
}

void Desk::Set3DMode(int level) {
    if (level == 0) {
        Ac97::SetGeneralFlags(0, ThreeDeeBit);
    } else if (level > 0 && level < ThreeDeeModes) {
        Ac97::SetGeneralFlags(ThreeDeeBit, ThreeDeeBit);
    }
    Show3DMode(level);
    // A level out of range (only a damaged snapshot has one) still reaches the codec, which judges it.
    Ac97::Set3DDepth(level);
}

void Desk::Show3DMode(int level) {
    if (level < 0 || level >= ThreeDeeModes || level == state_.threeDee) {
        return;
    }
    state_.threeDee = level;
    emit featureChanged(Feature::ThreeDee);
}

void Desk::SetLabel(Strip strip, const QString& text) {
    if (text == state_.strips[strip].label) {
        return;
    }
    state_.strips[strip].label = text;
    emit stripChanged(strip, Function::Label);
}

void Desk::ShowLevels(Strip strip, int level, int frame) {
    StripState& state = state_.strips[strip];
    if (SpecOf(strip).hasKnob && frame != state.frame) {
        state.frame = frame;
        emit stripChanged(strip, Function::Pan);
    }
    const int clamped = std::clamp(level, 0, SpecOf(strip).maxLevel);
    if (clamped != state.level) {
        state.level = clamped;
        emit stripChanged(strip, Function::Volume);
    }
}

void Desk::ShowMute(Strip strip, bool on) {
    StripState& state = state_.strips[strip];
    if (state.mute == on) {
        return;
    }
    state.mute = on;
    // What the card holds is the mute this strip returns to when a solo is released.
    state.muteMemory = on && SpecOf(strip).target != RecordGainTarget;
    emit stripChanged(strip, Function::Mute);
}

void Desk::FollowCard() {
    std::vector<int> now(FieldCount, Unread);
    for (const StripSpec& spec : Strips) {
        int left = 0;
        int right = 0;
        bool muted = false;
        const bool read = spec.target == RecordGainTarget
                              ? Ac97::ReadRecordGain(&left, &right, &muted)
                              : Ac97::ReadDestination(spec.target, &left, &right, &muted);
        if (read) {
            now[LevelsField(spec.strip)] = left * LevelsBase + right;
            now[MuteField(spec.strip)] = muted ? 1 : 0;
        }
    }
    bool boost = false;
    if (Ac97::ReadMicBoost(&boost)) {
        now[BoostField] = boost ? 1 : 0;
    }
    int source = 0;
    if (Ac97::ReadRecordSource(&source)) {
        now[SourceField] = source;
    }
    std::uint16_t flags = 0;
    int depth = 0;
    if (Ac97::ReadGeneralFlags(&flags) && Ac97::Read3DDepth(&depth)) {
        now[FlagsField] = flags;
        now[DepthField] = depth;
    }

    // The first look only learns what the card holds: the desk has just put its own state there.
    if (seenCard_.empty()) {
        seenCard_ = std::move(now);
        return;
    }
    const auto news = [&](int field) { return now[field] != Unread && now[field] != seenCard_[field]; };

    for (const StripSpec& spec : Strips) {
        const Strip strip = spec.strip;
        const int mute = MuteField(strip);
        if (news(mute)) {
            ShowMute(strip, now[mute] != 0);
        }
        const int levels = LevelsField(strip);
        if (!news(levels)) {
            continue;
        }
        const int left = now[levels] / LevelsBase;
        const int right = now[levels] % LevelsBase;
        // The Mic register is mono: its one level is the right field, which is the level Mic writes there.
        int level = right;
        int frame = state_.strips[strip].frame;
        if (spec.hasKnob) {
            int shownLeft = 0;
            int shownRight = 0;
            if (Ac97::PanToLevels(state_.strips[strip].level, state_.Pan(strip), &shownLeft, &shownRight) &&
                shownLeft == left && shownRight == right) {
                continue;
            }
            int pan = 0;
            Ac97::LevelsToPan(left, right, &level, &pan);
            frame = FrameOfPan(pan);
        } else if (state_.strips[strip].level == right) {
            continue;
        }
        if (held_ == strip) {
            // Looked at again at the release: until then the card's change stays news.
            now[levels] = seenCard_[levels];
            followDeferred_ = true;
            continue;
        }
        ShowLevels(strip, level, frame);
    }
    if (news(BoostField)) {
        ShowMicBoost(now[BoostField] != 0);
    }
    if (news(SourceField)) {
        ShowRecordSource(now[SourceField]);
    }
    if (news(FlagsField) || news(DepthField)) {
        FollowFeatures(static_cast<std::uint16_t>(now[FlagsField]), now[DepthField],
                       static_cast<std::uint16_t>(seenCard_[FlagsField]), seenCard_[DepthField]);
    }

    for (int field = 0; field < FieldCount; ++field) {
        if (now[field] != Unread) {
            seenCard_[field] = now[field];
        }
    }
}

void Desk::FollowFeatures(std::uint16_t flags, int depth, std::uint16_t seenFlags, int seenDepth) {
    // A feature is shown only when the card's own value of it changed since the desk last looked.
    const auto bit = [](std::uint16_t value, std::uint16_t mask) { return (value & mask) != 0; };
    if (bit(flags, LoopbackBit) != bit(seenFlags, LoopbackBit)) {
        ShowLoopback(bit(flags, LoopbackBit));
    }
    if (bit(flags, Mic2Bit) != bit(seenFlags, Mic2Bit)) {
        ShowMicInput(bit(flags, Mic2Bit));
    }
    // The desk's modes are the depths with 3D on; 3D off, or on at depth 0, is "3D Off".
    const int mode = bit(flags, ThreeDeeBit) ? depth : 0;
    const int seenMode = bit(seenFlags, ThreeDeeBit) ? seenDepth : 0;
    if (mode != seenMode) {
        Show3DMode(mode);
    }
}

void Desk::HoldLevels(Strip strip) {
    held_ = strip;
}

void Desk::ReleaseLevels() {
    held_.reset();
    // A change that arrived during the drag is shown now, unless the drag's own writes replaced it.
    if (std::exchange(followDeferred_, false)) {
        FollowCard();
    }
}

} // namespace desk
