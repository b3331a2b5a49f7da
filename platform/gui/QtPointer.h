#pragma once

#include "platform/gui/Pointer.h"

namespace platform {

// The pointer through Qt: hidden by a blank override cursor, read and moved with QCursor. The hides are
// counted and a Show without an outstanding Hide does nothing, so a stray Show can never take away an
// override cursor that somebody else set. Wayland does not let a program move the pointer.
class QtPointer : public Pointer {
public:
    void Hide() override;
    void Show() override;
    QPoint Position() const override;
    void MoveTo(QPoint screenPosition) override;
    bool CanMove() const override;

private:
    int hidden_ = 0;
};

} // namespace platform
