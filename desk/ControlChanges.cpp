/*
 * Compares the desk's controls with the values last reported each time an operation ends, signals
 * each difference, then closes the batch with the operation's origin.
 */
#include "desk/ControlChanges.h"

namespace desk {

ControlChanges::ControlChanges(const Desk& desk, QObject* parent) : QObject(parent), desk_(desk) {
    for (const Control& control : Controls()) {
        reported_.push_back(control.Value(desk_.State()));
    }
    connect(&desk_, &Desk::operationEnded, this, &ControlChanges::OperationEnded);
}

void ControlChanges::OperationEnded(Origin origin) {
    const std::vector<Control>& controls = Controls();
    bool any = false;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const int value = controls[i].Value(desk_.State());
        if (value != reported_[i]) {
            // Stored before the signal, so an operation started by a slot does not report this
            // change again.
            reported_[i] = value;
            any = true;
            emit controlChanged(controls[i], value);
        }
    }
    if (any) {
        emit changesEnded(origin);
    }
}

} // namespace desk
