#include "desk/History.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace desk {

namespace {

// The fields of the desk's state that a step can hold: six per strip, then the desk's own.
constexpr int PerStrip = 6;
constexpr int RecordSourceField = StripCount * PerStrip;
constexpr int MicBoostField = RecordSourceField + 1;
constexpr int LoopbackField = MicBoostField + 1;
constexpr int Mic2Field = LoopbackField + 1;
constexpr int ThreeDeeField = Mic2Field + 1;
constexpr int FieldCount = ThreeDeeField + 1;
static_assert(FieldCount <= 64, "a step's fields are a 64-bit set");

// Hands the field to onStrip (the strip, its member) or onDesk (the desk's member).
template <typename OnStrip, typename OnDesk> void ForField(int field, OnStrip onStrip, OnDesk onDesk) {
    if (field < RecordSourceField) {
        const int strip = field / PerStrip;
        switch (field % PerStrip) {
        case 0:
            onStrip(strip, &StripState::level);
            return;
        case 1:
            onStrip(strip, &StripState::frame);
            return;
        case 2:
            onStrip(strip, &StripState::mute);
            return;
        case 3:
            onStrip(strip, &StripState::muteMemory);
            return;
        case 4:
            onStrip(strip, &StripState::solo);
            return;
        default:
            onStrip(strip, &StripState::label);
            return;
        }
    }
    switch (field) {
    case RecordSourceField:
        onDesk(&DeskState::recordSource);
        return;
    case MicBoostField:
        onDesk(&DeskState::micBoost);
        return;
    case LoopbackField:
        onDesk(&DeskState::loopback);
        return;
    case Mic2Field:
        onDesk(&DeskState::mic2);
        return;
    default:
        onDesk(&DeskState::threeDee);
        return;
    }
}

bool Same(const DeskState& a, const DeskState& b, int field) {
    bool same = true;
    ForField(
        field, [&](int strip, auto member) { same = a.strips[strip].*member == b.strips[strip].*member; },
        [&](auto member) { same = a.*member == b.*member; });
    return same;
}

void Copy(DeskState& to, const DeskState& from, int field) {
    ForField(
        field, [&](int strip, auto member) { to.strips[strip].*member = from.strips[strip].*member; },
        [&](auto member) { to.*member = from.*member; });
}

std::bitset<64> Differences(const DeskState& a, const DeskState& b) {
    std::bitset<64> fields;
    for (int field = 0; field < FieldCount; ++field) {
        fields[field] = !Same(a, b, field);
    }
    return fields;
}

} // namespace

History::History(Desk& desk, Clock clock, QObject* parent)
    : QObject(parent), desk_(desk),
      clock_(clock ? std::move(clock) : [] { return std::chrono::steady_clock::now(); }),
      seen_(desk.State()) {
    connect(&desk_, &Desk::stripChanged, this, [this](Strip strip, Function function) {
        Changed({strip, function, std::nullopt});
    });
    connect(&desk_, &Desk::featureChanged, this, [this](Feature feature) {
        Changed({std::nullopt, std::nullopt, feature});
    });
    connect(&desk_, &Desk::operationEnded, this, &History::OperationEnded);
}

void History::Clear() {
    steps_.clear();
    position_ = 0;
    joinFrom_ = 0;
    open_.reset();
    seen_ = desk_.State();
    emit changed();
}

void History::BeginStep(const QString& what) {
    if (depth_++ == 0) {
        openWhat_ = what;
        open_.reset();
    }
}

void History::EndStep() {
    // A step that an undo closed early has nothing left to end.
    if (depth_ == 0) {
        return;
    }
    if (--depth_ == 0) {
        CloseStep();
    }
}

QString History::UndoText() const {
    return CanUndo() ? steps_[position_ - 1].what : QString();
}

QString History::RedoText() const {
    return CanRedo() ? steps_[position_].what : QString();
}

void History::Undo() {
    Apply(true);
}

void History::Redo() {
    Apply(false);
}

void History::Changed(const Subject& subject) {
    if (!first_) {
        first_ = subject;
    }
}

void History::OperationEnded(Origin origin) {
    const std::optional<Subject> subject = std::exchange(first_, std::nullopt);
    const DeskState& now = desk_.State();
    if (restoring_) {
        seen_ = now;
        return;
    }
    // Nothing moved: an operation that found the desk as it wanted it, or the card echoing the desk's own
    // writes (an undo's among them), which the desk holds already.
    const Fields fields = Differences(seen_, now);
    if (fields.none()) {
        return;
    }
    Record change{.what = QString(),
                  .origin = origin,
                  .subject = subject.value_or(Subject{}),
                  .joinable = false,
                  .fields = fields,
                  .before = seen_,
                  .after = now,
                  .last = clock_()};
    seen_ = now;
    if (origin == Origin::Card) {
        change.what = tr("Outside change");
    } else if (depth_ > 0) {
        if (open_) {
            Join(*open_, change);
        } else {
            open_ = std::move(change);
        }
        return;
    } else {
        change.what = Name(change.subject);
    }
    change.joinable = change.subject.function == Function::Volume || change.subject.function == Function::Pan;
    Add(std::move(change));
}

void History::Add(Record change) {
    // A change after an undo: the undone steps are gone.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
    joinFrom_ = std::min(joinFrom_, steps_.size());
    if (change.joinable) {
        // The same level or pan still moving joins its step, also past the steps of other controls moved
        // meanwhile, but never past a step that moved the same fields.
        for (std::size_t i = steps_.size(); i-- > joinFrom_;) {
            Record& step = steps_[i];
            if (step.joinable && step.origin == change.origin && step.subject == change.subject &&
                change.last - step.last < JoinWithin) {
                Join(step, change);
                if (step.fields.none()) {
                    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(i));
                }
                position_ = steps_.size();
                emit changed();
                return;
            }
            if ((step.fields & change.fields).any()) {
                break;
            }
        }
    }
    steps_.push_back(std::move(change));
    while (steps_.size() > MaxSteps) {
        steps_.pop_front();
        joinFrom_ = joinFrom_ > 0 ? joinFrom_ - 1 : 0;
    }
    position_ = steps_.size();
    emit changed();
}

void History::Join(Record& into, const Record& change) const {
    for (int field = 0; field < FieldCount; ++field) {
        if (!change.fields[field]) {
            continue;
        }
        if (!into.fields[field]) {
            Copy(into.before, change.before, field);
        }
        Copy(into.after, change.after, field);
    }
    into.fields |= change.fields;
    into.last = change.last;
    // A field that came back to where it was is no change: a fader wheeled up and down again.
    for (int field = 0; field < FieldCount; ++field) {
        if (into.fields[field] && Same(into.before, into.after, field)) {
            into.fields[field] = false;
        }
    }
}

void History::CloseStep() {
    if (!open_) {
        return;
    }
    Record step = *std::exchange(open_, std::nullopt);
    // A drag that came back to where it began changed nothing.
    for (int field = 0; field < FieldCount; ++field) {
        if (step.fields[field] && Same(step.before, step.after, field)) {
            step.fields[field] = false;
        }
    }
    if (step.fields.none()) {
        return;
    }
    step.what = openWhat_.isEmpty() ? Name(step.subject) : openWhat_;
    Add(std::move(step));
}

void History::Apply(bool undo) {
    // A step under way (the pointer still holds a fader) ends here: what it moved so far is a step of its
    // own, and the rest of its movement makes steps of its own.
    if (depth_ > 0) {
        depth_ = 0;
        CloseStep();
    }
    if (undo ? !CanUndo() : !CanRedo()) {
        return;
    }
    const Record& step = steps_[undo ? position_ - 1 : position_];
    DeskState target = desk_.State();
    for (int field = 0; field < FieldCount; ++field) {
        if (step.fields[field]) {
            Copy(target, undo ? step.before : step.after, field);
        }
    }
    restoring_ = true;
    desk_.Restore(target);
    restoring_ = false;
    position_ = undo ? position_ - 1 : position_ + 1;
    // No change joins a step from before an undo or redo.
    joinFrom_ = steps_.size();
    emit changed();
}

QString History::Name(const Subject& subject) {
    if (subject.feature) {
        switch (*subject.feature) {
        case Feature::Boost:
            return tr("Mic boost");
        case Feature::MicSelect:
            return tr("Mic input");
        case Feature::Loopback:
            return tr("In-2-Out");
        case Feature::StereoMix:
        case Feature::MonoMix:
            return tr("Record source");
        case Feature::ThreeDee:
            return tr("3D mode");
        }
    }
    if (subject.strip && subject.function) {
        const QString strip = QString::fromUtf8(RowOf(*subject.strip).caption);
        switch (*subject.function) {
        case Function::Volume:
            return tr("%1 level").arg(strip);
        case Function::Pan:
            return tr("%1 pan").arg(strip);
        case Function::Mute:
            return tr("%1 mute").arg(strip);
        case Function::Solo:
            return tr("Solo %1").arg(strip);
        case Function::Record:
            return tr("Record source");
        case Function::Label:
            return tr("Rename %1").arg(strip);
        }
    }
    return tr("Change");
}

} // namespace desk
