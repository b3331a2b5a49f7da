#pragma once

#include "desk/Desk.h"

#include <QObject>
#include <QString>
#include <bitset>
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

namespace desk {

// The desk's changes as steps that can be undone and redone, whoever made them: the user, a snapshot, a
// control surface, a script, or another program on the card. A step holds only the fields it changed, each
// as it was before and after, so undoing one puts back exactly what it moved and nothing that another step
// moved meanwhile. Undo and redo go through Desk::Restore, an ordinary change for everyone watching the
// desk, and are never recorded themselves.
//
// What one step is:
// - everything between BeginStep and EndStep (a drag from press to release, a snapshot loaded);
// - otherwise one operation of the desk with every change its rules made (a switch, a solo with the mutes
//   it changes, a record source), where a level or pan that keeps moving on one control, each change less
//   than a second after the last, stays one step (a wheel burst, keys held, a surface's fader);
// - a change the desk followed from the card, "Outside change", never joined with the user's steps.
//
// Not a QUndoStack: that is Qt GUI's, which the desk does not link, and it runs each command as it is
// pushed, whereas these steps are recorded after the desk changed, joined by time and subject across
// operations, named after their first change, and dropped when they changed nothing.
class History : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // Changes of one level or pan this close together are one step.
    static constexpr std::chrono::milliseconds JoinWithin{1000};
    // The oldest steps go beyond this many; a run rarely comes near it.
    static constexpr std::size_t MaxSteps = 1000;

    // Without a clock, the steady clock.
    explicit History(Desk& desk, Clock clock = {}, QObject* parent = nullptr);

    // For a test that lets seconds pass without waiting for them.
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // Forgets every step: the desk as it stands is as far back as undo goes.
    void Clear();

    // The desk's changes until the matching EndStep are one step, named `what`, or else after its first
    // change. Nested steps join the outermost one.
    void BeginStep(const QString& what = QString());
    void EndStep();
    class Step {
    public:
        Step(History& history, const QString& what) : history_(history) { history_.BeginStep(what); }
        ~Step() { history_.EndStep(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        History& history_;
    };

    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < steps_.size(); }
    // What the next undo or redo changes, as a user would name it ("Line level", "Solo Aux"); empty when
    // there is nothing to undo or redo.
    QString UndoText() const;
    QString RedoText() const;
    void Undo();
    void Redo();

signals:
    // The steps, or the place among them, changed.
    void changed();

private:
    using Fields = std::bitset<64>;
    // What a change is about: a strip's function, a feature, or a whole state (a snapshot, a drag).
    struct Subject {
        std::optional<Strip> strip;
        std::optional<Function> function;
        std::optional<Feature> feature;
        bool operator==(const Subject&) const = default;
    };
    struct Record {
        QString what;
        Origin origin = Origin::Desk;
        Subject subject;
        bool joinable = false; // a level or pan that may keep moving
        Fields fields;
        DeskState before;
        DeskState after;
        std::chrono::steady_clock::time_point last;
    };

    void Changed(const Subject& subject);
    void OperationEnded(Origin origin);
    void Add(Record record);
    void Join(Record& into, const Record& change) const;
    void CloseStep();
    void Apply(bool undo);
    static QString Name(const Subject& subject);

    Desk& desk_;
    Clock clock_;
    std::deque<Record> steps_;
    std::size_t position_ = 0;     // steps below it are done, from it on undone
    std::size_t joinFrom_ = 0;     // steps below it take no more changes
    DeskState seen_;               // the desk as the steps account for it
    std::optional<Subject> first_; // the first change of the operation under way
    int depth_ = 0;
    std::optional<Record> open_; // the step between BeginStep and EndStep, once it changed something
    QString openWhat_;
    bool restoring_ = false;
};

} // namespace desk
