#include "desk/Desk.h"

#include "codec/Ac97.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace desk {

namespace {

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

bool IsDeskSource(int source) {
    if (source == StereoMixSource || source == MonoMixSource) {
        return true;
    }
    return source != NoSource && std::any_of(Strips.begin(), Strips.end(), [source](const StripRow& row) {
               return row.recordSource == source;
           });
}

} // namespace

DeskState::DeskState() {
    for (const StripRow& row : Strips) {
        StripState& strip = strips[row.strip];
        strip.level = row.maxLevel;
        strip.label = QString::fromUtf8(row.caption);
    }
}

bool DeskState::Records(Strip strip) const {
    return recordSource != NoSource && RowOf(strip).recordSource == recordSource;
}

int DeskState::Pan(Strip strip) const {
    return RowOf(strip).hasKnob ? PanOfFrame(strips[strip].frame) : 0;
}

int DeskSourceFor(int source) {
    return IsDeskSource(source) ? source : RowOf(Line).recordSource;
}

Desk::Desk(Ac97& codec, QObject* parent) : QObject(parent), codec_(codec) {
    connect(this, &Desk::stripChanged, this, [this] { touched_ = true; });
    connect(this, &Desk::featureChanged, this, [this] { touched_ = true; });
}

Ac97& Desk::Write() {
    touched_ = true;
    return codec_;
}

Desk::Operation::Operation(Desk& desk, Origin origin) : desk_(desk), origin_(origin) {
    ++desk_.operationDepth_;
}

Desk::Operation::~Operation() {
    if (--desk_.operationDepth_ == 0) {
        emit desk_.operationEnded(origin_);
        if (std::exchange(desk_.touched_, false)) {
            emit desk_.changed();
        }
    }
}

void Desk::SetLevel(Strip strip, int level) {
    const Operation operation(*this);
    const int clamped = std::clamp(level, 0, RowOf(strip).maxLevel);
    if (clamped == state_.strips[strip].level) {
        return;
    }
    state_.strips[strip].level = clamped;
    emit stripChanged(strip, Function::Volume);
    WriteLevels(strip);
}

void Desk::SetPan(Strip strip, int frame) {
    const Operation operation(*this);
    if (RowOf(strip).hasKnob && frame < FrameCount) {
        const int stored = std::max(frame, -1);
        if (stored != state_.strips[strip].frame) {
            state_.strips[strip].frame = stored;
            emit stripChanged(strip, Function::Pan);
        }
    }
    WriteLevels(strip);
}

void Desk::WriteLevels(Strip strip) {
    const Operation operation(*this);
    int left = 0;
    int right = 0;
    // A knob without a frame gives a pan outside the law's range: then the codec keeps its levels.
    if (!Ac97::PanToLevels(state_.strips[strip].level, state_.Pan(strip), &left, &right)) {
        return;
    }
    const int target = RowOf(strip).target;
    if (target == RecordGainTarget) {
        Write().SetRecordGain(left, Ac97::SIDE_LEFT);
        Write().SetRecordGain(right, Ac97::SIDE_RIGHT);
    } else {
        Write().SetDestinationVolume(target, left, Ac97::SIDE_LEFT);
        Write().SetDestinationVolume(target, right, Ac97::SIDE_RIGHT);
    }
}

void Desk::SetMute(Strip strip, bool on) {
    const Operation operation(*this);
    StripState& state = state_.strips[strip];
    if (state.mute == on) {
        return;
    }
    state.mute = on;
    emit stripChanged(strip, Function::Mute);
    const StripRow& row = RowOf(strip);
    // Emu In's mute is the record mute, which no solo touches: it keeps no memory.
    if (row.target == RecordGainTarget) {
        Write().SetRecordMute(on);
        return;
    }
    if (!soloUpdating_) {
        state.muteMemory = on;
    }
    Write().SetDestinationMute(row.target, on);
    // A strip muted by hand cannot stay soloed; turning its solo off may release the solo of the others,
    // after this strip's own mute has reached the codec.
    if (on && !soloUpdating_) {
        SetSolo(strip, false);
    }
}

void Desk::ForceMute(Strip strip, bool on) {
    const Operation operation(*this);
    SetMute(strip, !on);
    SetMute(strip, on);
}

void Desk::SetSolo(Strip strip, bool on) {
    const Operation operation(*this);
    StripState& state = state_.strips[strip];
    if (!RowOf(strip).hasSolo || state.solo == on) {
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
    for (const StripRow& row : Strips) {
        if (!row.hasSolo) {
            continue;
        }
        if (row.strip == soloed) {
            SetMute(row.strip, false);
        } else if (!state_.strips[row.strip].solo) {
            SetMute(row.strip, true);
        }
    }
}

void Desk::ReleaseSolo() {
    const bool soloOn = std::any_of(Strips.begin(), Strips.end(),
                                    [this](const StripRow& row) { return state_.strips[row.strip].solo; });
    const SoloUpdate update(soloUpdating_);
    for (const StripRow& row : Strips) {
        const StripState& state = state_.strips[row.strip];
        if (row.hasSolo && !state.solo) {
            // Another strip is still soloed, since this one is not: stay muted; else back to the memory.
            SetMute(row.strip, soloOn || state.muteMemory);
        }
    }
}

void Desk::SelectRecordSource(int source) {
    const Operation operation(*this);
    if (IsDeskSource(source)) {
        Write().SetRecordSource(source);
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
    for (const StripRow& row : Strips) {
        if (row.recordSource != NoSource && (row.recordSource == before || row.recordSource == shown)) {
            emit stripChanged(row.strip, Function::Record);
        }
    }
    for (const FeatureRow& row : Features) {
        if (row.recordSource != NoSource && (row.recordSource == before || row.recordSource == shown)) {
            emit featureChanged(row.feature);
        }
    }
}

void Desk::SetMicBoost(bool on) {
    const Operation operation(*this);
    if (on == state_.micBoost) {
        return;
    }
    ShowMicBoost(on);
    Write().SetMicBoost(on);
}

void Desk::ShowMicBoost(bool on) {
    if (on == state_.micBoost) {
        return;
    }
    state_.micBoost = on;
    emit featureChanged(Feature::Boost);
}

void Desk::SetLoopback(bool on) {
    const Operation operation(*this);
    Write().SetGeneralFlags(on ? LoopbackBit : 0, LoopbackBit);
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
    const Operation operation(*this);
    Write().SetGeneralFlags(mic2 ? Mic2Bit : 0, Mic2Bit);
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
    const Operation operation(*this);
    if (level == 0) {
        Write().SetGeneralFlags(0, ThreeDeeBit);
    } else if (level > 0 && level < ThreeDeeModes) {
        Write().SetGeneralFlags(ThreeDeeBit, ThreeDeeBit);
    }
    Show3DMode(level);
    // A level out of range (only a damaged snapshot has one) still reaches the codec, which judges it.
    Write().Set3DDepth(level);
}

void Desk::Show3DMode(int level) {
    if (level < 0 || level >= ThreeDeeModes || level == state_.threeDee) {
        return;
    }
    state_.threeDee = level;
    emit featureChanged(Feature::ThreeDee);
}

void Desk::SetLabel(Strip strip, const QString& text) {
    const Operation operation(*this);
    if (text == state_.strips[strip].label) {
        return;
    }
    state_.strips[strip].label = text;
    emit stripChanged(strip, Function::Label);
}

LevelsBelow Desk::ReadLevelsBelow() const {
    LevelsBelow below;
    for (const StripRow& row : Strips) {
        int left = 0;
        int right = 0;
        if (row.target == RecordGainTarget || state_.strips[row.strip].level != 0 ||
            !codec_.ReadCardLevels(row.target, &left, &right) || (left >= 0 && right >= 0)) {
            continue;
        }
        below[row.strip] = std::pair{std::min(left, 0), std::min(right, 0)};
    }
    return below;
}

void Desk::SetLevelsBelow(Strip strip, int left, int right) {
    const Operation operation(*this);
    const StripRow& row = RowOf(strip);
    if (row.target == RecordGainTarget || state_.strips[strip].level != 0 || (left >= 0 && right >= 0)) {
        return;
    }
    Write().WriteCardLevels(row.target, std::min(left, 0), std::min(right, 0));
}

} // namespace desk
