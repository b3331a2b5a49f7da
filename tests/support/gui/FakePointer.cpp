#include "support/gui/FakePointer.h"

void FakePointer::MoveTo(QPoint screenPosition) {
    moves_.push_back(screenPosition);
    if (canMove_) {
        position_ = screenPosition;
    }
}
