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

// A field the look read that differs from what was seen last.
template <typename T> bool IsNews(const std::optional<T>& now, const std::optional<T>& seen) {
    return now.has_value() && now != seen;
}

// What a look read replaces what was seen; what it did not read stays.
template <typename T> void Remember(std::optional<T>& seen, const std::optional<T>& now) {
    if (now) {
        seen = now;
    }
}

} // namespace

Desk::CardReads Desk::TakeCardChanges() {
    const Ac97::CardChanges changes = codec_.TakeChanges();
    CardReads reads;
    for (const StripRow& row : Strips) {
        reads.strips[row.strip] =
            row.target == RecordGainTarget ? changes.RecordGain() : changes.Destination(row.target);
    }
    reads.micBoost = changes.MicBoost();
    reads.recordSource = changes.RecordSource();
    reads.features = changes.GeneralFlags() || changes.Depth3D();
    return reads;
}

Desk::CardReads Desk::CardReads::Every() {
    CardReads every;
    every.strips.fill(true);
    every.micBoost = every.recordSource = every.features = true;
    return every;
}

bool Desk::CardReads::Any() const {
    return micBoost || recordSource || features ||
           std::find(strips.begin(), strips.end(), true) != strips.end();
}

Desk::CardReads& Desk::CardReads::operator|=(const CardReads& other) {
    for (std::size_t i = 0; i < strips.size(); ++i) {
        strips[i] = strips[i] || other.strips[i];
    }
    micBoost = micBoost || other.micBoost;
    recordSource = recordSource || other.recordSource;
    features = features || other.features;
    return *this;
}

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

Desk::CardFields Desk::LookAtCard(const CardReads& reads) {
    CardFields now;
    for (const StripRow& row : Strips) {
        if (!reads.strips[row.strip]) {
            continue;
        }
        int left = 0;
        int right = 0;
        bool muted = false;
        const bool read = row.target == RecordGainTarget
                              ? codec_.ReadRecordGain(&left, &right, &muted)
                              : codec_.ReadDestination(row.target, &left, &right, &muted);
        if (read) {
            now.levels[row.strip] = CardFields::Levels{left, right};
            now.mutes[row.strip] = muted;
        }
    }
    bool boost = false;
    if (reads.micBoost && codec_.ReadMicBoost(&boost)) {
        now.micBoost = boost;
    }
    int source = 0;
    if (reads.recordSource && codec_.ReadRecordSource(&source)) {
        now.recordSource = source;
    }
    std::uint16_t flags = 0;
    int depth = 0;
    if (reads.features && codec_.ReadGeneralFlags(&flags) && codec_.Read3DDepth(&depth)) {
        now.features = CardFields::Features{flags, depth};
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
        return false;
    }
    ShowLevels(strip, level, frame);
    return true;
}

void Desk::FollowStrips(CardFields& now) {
    for (const StripRow& row : Strips) {
        const Strip strip = row.strip;
        if (IsNews(now.mutes[strip], seenCard_->mutes[strip])) {
            ShowMute(strip, *now.mutes[strip]);
        }
        const std::optional<CardFields::Levels>& levels = now.levels[strip];
        if (IsNews(levels, seenCard_->levels[strip]) && !FollowLevels(strip, levels->left, levels->right)) {
            // Not taken over yet: the change stays news, and the release reads the strip again.
            now.levels[strip].reset();
            deferred_.strips[strip] = true;
        }
    }
}

void Desk::FollowCard() {
    Follow(TakeCardChanges());
}

void Desk::TakeCard() {
    codec_.TakeChanges();
    // Against a look that saw nothing, every field the card answers is news.
    seenCard_ = CardFields{};
    Follow(CardReads::Every());
}

void Desk::StartFollowing() {
    codec_.TakeChanges();
    Follow(CardReads::Every());
}

void Desk::Follow(const CardReads& reads) {
    const Operation operation(*this, Origin::Card);
    // The first look only learns what the card holds: the desk has just put its own state there.
    if (!seenCard_) {
        seenCard_ = LookAtCard(CardReads::Every());
        return;
    }
    CardFields now = LookAtCard(reads);
    FollowStrips(now);
    if (IsNews(now.micBoost, seenCard_->micBoost)) {
        ShowMicBoost(*now.micBoost);
    }
    if (IsNews(now.recordSource, seenCard_->recordSource)) {
        ShowRecordSource(*now.recordSource);
    }
    if (IsNews(now.features, seenCard_->features)) {
        FollowFeatures(*now.features, seenCard_->features);
    }
    for (const StripRow& row : Strips) {
        Remember(seenCard_->levels[row.strip], now.levels[row.strip]);
        Remember(seenCard_->mutes[row.strip], now.mutes[row.strip]);
    }
    Remember(seenCard_->micBoost, now.micBoost);
    Remember(seenCard_->recordSource, now.recordSource);
    Remember(seenCard_->features, now.features);
}

void Desk::FollowFeatures(const CardFields::Features& now, const std::optional<CardFields::Features>& seen) {
    // A feature is shown only when the card's own value of it changed since the desk last looked, or was
    // never seen.
    const auto bit = [](std::uint16_t value, std::uint16_t mask) { return (value & mask) != 0; };
    const auto changed = [&](std::uint16_t mask) {
        return !seen || bit(now.flags, mask) != bit(seen->flags, mask);
    };
    if (changed(LoopbackBit)) {
        ShowLoopback(bit(now.flags, LoopbackBit));
    }
    if (changed(Mic2Bit)) {
        ShowMicInput(bit(now.flags, Mic2Bit));
    }
    // The desk's modes are the depths with 3D on; 3D off, or on at depth 0, is "3D Off".
    const auto mode = [&](const CardFields::Features& features) {
        return bit(features.flags, ThreeDeeBit) ? features.depth : 0;
    };
    if (!seen || mode(now) != mode(*seen)) {
        Show3DMode(mode(now));
    }
}

void Desk::HoldLevels(Strip strip) {
    held_ = strip;
}

void Desk::ReleaseLevels() {
    held_.reset();
    // A change that arrived during the drag is shown now, unless the drag's own writes replaced it.
    if (deferred_.Any()) {
        CardReads reads = TakeCardChanges();
        reads |= std::exchange(deferred_, {});
        Follow(reads);
    }
}

} // namespace desk
