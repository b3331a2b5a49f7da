#pragma once

#include "desk/Controls.h"

#include <QObject>
#include <vector>

// Every change of the desk's controls by key, whoever made it: the window, a script, the session bus, a
// control surface, a remote, a snapshot, or the card as the desk follows it. Reported once the operation
// that made it has ended, so that a control that only passed through a value on the way (a forced mute)
// reports nothing, and a client never sees a desk halfway through its rules.
namespace desk {

class ControlChanges : public QObject {
    Q_OBJECT

public:
    explicit ControlChanges(const Desk& desk, QObject* parent = nullptr);

signals:
    // In the table's order, each control that changed since it was last reported, at its new value.
    void controlChanged(const desk::Control& control, int value);
    // After the controls that one operation changed, when it changed any: the end of one batch.
    void changesEnded(desk::Origin origin);

private:
    void OperationEnded(Origin origin);

    const Desk& desk_;
    std::vector<int> reported_; // each control's value as last reported, beside the table
};

} // namespace desk
