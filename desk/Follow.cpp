#include "codec/Ac97.h"
#include "desk/Desk.h"

#include <algorithm>
#include <utility>

// Following the card: whatever another program (or the card itself) changed is taken over by the desk
// without writing. Only a field the card changed since the desk last looked is taken, and only where the
// desk does not already hold it: the desk's own writes come back as changes too, but the card then holds
// what the desk holds.
namespace desk {

namespace {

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

} // namespace

void Desk::ShowLevels(Strip strip, int level, int frame) {
    StripState& state = state_.strips[strip];
    if (RowOf(strip).hasKnob && frame != state.frame) {
        state.frame = frame;
        emit stripChanged(strip, Function::Pan);
    }
    const int clamped = std::clamp(level, 0, RowOf(strip).maxLevel);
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
    state.muteMemory = on && RowOf(strip).target != RecordGainTarget;
    emit stripChanged(strip, Function::Mute);
}

std::vector<int> Desk::LookAtCard() {
    std::vector<int> now(FieldCount, Unread);
    for (const StripRow& row : Strips) {
        int left = 0;
        int right = 0;
        bool muted = false;
        const bool read = row.target == RecordGainTarget
                              ? codec_.ReadRecordGain(&left, &right, &muted)
                              : codec_.ReadDestination(row.target, &left, &right, &muted);
        if (read) {
            now[LevelsField(row.strip)] = left * LevelsBase + right;
            now[MuteField(row.strip)] = muted ? 1 : 0;
        }
    }
    bool boost = false;
    if (codec_.ReadMicBoost(&boost)) {
        now[BoostField] = boost ? 1 : 0;
    }
    int source = 0;
    if (codec_.ReadRecordSource(&source)) {
        now[SourceField] = source;
    }
    std::uint16_t flags = 0;
    int depth = 0;
    if (codec_.ReadGeneralFlags(&flags) && codec_.Read3DDepth(&depth)) {
        now[FlagsField] = flags;
        now[DepthField] = depth;
    }
    return now;
}

bool Desk::FollowLevels(Strip strip, int left, int right) {
    const StripRow& row = RowOf(strip);
    // The Mic register is mono: its one level is the right field, which is the level Mic writes there.
    int level = right;
    int frame = state_.strips[strip].frame;
    if (row.hasKnob) {
        int shownLeft = 0;
        int shownRight = 0;
        if (Ac97::PanToLevels(state_.strips[strip].level, state_.Pan(strip), &shownLeft, &shownRight) &&
            shownLeft == left && shownRight == right) {
            return true;
        }
        int pan = 0;
        Ac97::LevelsToPan(left, right, &level, &pan);
        frame = FrameOfPan(pan);
    } else if (state_.strips[strip].level == right) {
        return true;
    }
    if (held_ == strip) {
        // Looked at again at the release: until then the card's change stays news.
        followDeferred_ = true;
        return false;
    }
    ShowLevels(strip, level, frame);
    return true;
}

void Desk::FollowStrips(std::vector<int>& now) {
    for (const StripRow& row : Strips) {
        const Strip strip = row.strip;
        const int mute = MuteField(strip);
        if (IsNews(now, mute)) {
            ShowMute(strip, now[mute] != 0);
        }
        const int levels = LevelsField(strip);
        if (IsNews(now, levels) && !FollowLevels(strip, now[levels] / LevelsBase, now[levels] % LevelsBase)) {
            now[levels] = seenCard_[levels];
        }
    }
}

bool Desk::IsNews(const std::vector<int>& now, int field) const {
    return now[field] != Unread && now[field] != seenCard_[field];
}

void Desk::FollowCard() {
    const Operation operation(*this, Origin::Card);
    std::vector<int> now = LookAtCard();
    // The first look only learns what the card holds: the desk has just put its own state there.
    if (seenCard_.empty()) {
        seenCard_ = std::move(now);
        return;
    }
    FollowStrips(now);
    if (IsNews(now, BoostField)) {
        ShowMicBoost(now[BoostField] != 0);
    }
    if (IsNews(now, SourceField)) {
        ShowRecordSource(now[SourceField]);
    }
    if (IsNews(now, FlagsField) || IsNews(now, DepthField)) {
        FollowFeatures(static_cast<std::uint16_t>(now[FlagsField]), now[DepthField],
                       static_cast<std::uint16_t>(seenCard_[FlagsField]), seenCard_[DepthField]);
    }
    for (int field = 0; field < FieldCount; ++field) {
        if (now[field] != Unread) {
            seenCard_[field] = now[field];
        }
    }
}

void Desk::TakeCard() {
    const Operation operation(*this, Origin::Card);
    // Against a look that saw nothing, every field read is news.
    seenCard_.assign(FieldCount, Unread);
    std::vector<int> now = LookAtCard();
    for (const StripRow& row : Strips) {
        const int mute = MuteField(row.strip);
        if (now[mute] != Unread) {
            ShowMute(row.strip, now[mute] != 0);
        }
        const int levels = LevelsField(row.strip);
        if (now[levels] != Unread) {
            const int left = now[levels] / LevelsBase;
            const int right = now[levels] % LevelsBase;
            int level = right;
            int pan = 0;
            if (row.hasKnob) {
                Ac97::LevelsToPan(left, right, &level, &pan);
            }
            ShowLevels(row.strip, level, row.hasKnob ? FrameOfPan(pan) : state_.strips[row.strip].frame);
        }
    }
    if (now[BoostField] != Unread) {
        ShowMicBoost(now[BoostField] != 0);
    }
    if (now[SourceField] != Unread) {
        ShowRecordSource(now[SourceField]);
    }
    if (now[FlagsField] != Unread) {
        const auto flags = static_cast<std::uint16_t>(now[FlagsField]);
        ShowLoopback((flags & LoopbackBit) != 0);
        ShowMicInput((flags & Mic2Bit) != 0);
        Show3DMode((flags & ThreeDeeBit) != 0 ? now[DepthField] : 0);
    }
    seenCard_ = std::move(now);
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
