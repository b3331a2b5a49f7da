#pragma once

#include <QPoint>

namespace platform {

// The mouse pointer as the drag code needs it: hidden and shown in pairs, read and moved in screen
// coordinates. Where the platform cannot move the pointer, MoveTo does nothing and CanMove is false.
class Pointer {
public:
    virtual ~Pointer() = default;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual QPoint Position() const = 0;
    virtual void MoveTo(QPoint screenPosition) = 0;
    virtual bool CanMove() const = 0;
};

} // namespace platform
