#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace snapshot {

// Keeps the last snapshot current while the desk runs. An X server that goes away ends the program before
// any close sequence could run, so the state a close would save is saved as soon as the desk comes to
// rest: every change restarts the wait, and once the desk has been still for kRestMs it is saved once. A
// fader drag of a hundred steps is one save; a desk at rest writes nothing.
//
// While it lives it hears every codec write (Ac97::SetWriteObserver); changes that write no register (a
// strip's name, a change the card made) are reported through Changed. One at a time per program.
class RestSave : public QObject {
    Q_OBJECT

public:
    static constexpr int kRestMs = 1000;

    explicit RestSave(std::function<void()> save, QObject* parent = nullptr);
    // A save still waiting is dropped: whoever ends the desk saves it themselves.
    ~RestSave() override;

    void Changed();
    bool waiting() const { return timer_.isActive(); }

private:
    std::function<void()> save_;
    QTimer timer_;
};

} // namespace snapshot
