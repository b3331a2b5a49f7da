#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace desk {
class Desk;
}

namespace snapshot {

// Keeps the last snapshot current while the desk runs. An X server that goes away ends the program before
// any close sequence could run, so the state a close would save is saved as soon as the desk comes to
// rest: every change restarts the wait, and once the desk has been still for kRestMs it is saved once. A
// fader drag of a hundred steps is one save; a desk at rest writes nothing.
//
// The desk tells it of each change (Desk::changed): every operation that changed the desk or wrote the
// codec, a write the card refused and a strip's name included, and every change the card made.
class RestSave : public QObject {
    Q_OBJECT

public:
    static constexpr int kRestMs = 1000;

    RestSave(desk::Desk& desk, std::function<void()> save, QObject* parent = nullptr);
    // A save still waiting is dropped: whoever ends the desk saves it themselves.
    ~RestSave() override = default;

    void Changed();
    bool waiting() const { return timer_.isActive(); }

private:
    std::function<void()> save_;
    QTimer timer_; // a child named "restTimer", which a test fires instead of waiting the second out
};

} // namespace snapshot
