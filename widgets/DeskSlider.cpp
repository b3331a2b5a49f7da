#include "widgets/DeskSlider.h"

#include "widgets/Accessible.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

namespace widgets {

DeskSlider::DeskSlider(int lowestAdjustable, QWidget* parent)
    : QAbstractSlider(parent), lowestAdjustable_(lowestAdjustable) {
    // Before anything that could make Qt look for the control's interface, which it keeps once made.
    InstallAccessibleControls();
    setCursor(Qt::ArrowCursor);
    // Moves are reported with no button held too, as the desk's drag code expects every move; while a
    // button is held Qt's implicit grab sends the moves and the release here even outside the control.
    setMouseTracking(true);
}

bool DeskSlider::adjust(int value) {
    const int before = this->value();
    setValue(std::clamp(value, lowestAdjustable_, std::max(lowestAdjustable_, maximum())));
    return reportAdjustment(before);
}

bool DeskSlider::reportAdjustment(int before) {
    if (value() == before) {
        return false;
    }
    emit userAdjusted();
    return true;
}

void DeskSlider::handlePress(QMouseEvent*, bool) {}

void DeskSlider::handleMove(QMouseEvent*) {}

void DeskSlider::handleRelease(QMouseEvent*) {}

void DeskSlider::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button());
    handlePress(event, false);
}

void DeskSlider::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
    }
    emit mouseDown(event->button());
    handlePress(event, true);
}

void DeskSlider::mouseMoveEvent(QMouseEvent* event) {
    handleMove(event);
    emit mouseMove();
}

void DeskSlider::mouseReleaseEvent(QMouseEvent* event) {
    handleRelease(event);
    emit mouseUp(event->button());
}

void DeskSlider::wheelEvent(QWheelEvent* event) {
    // Qt's slider would take several steps a notch, by the desktop's scroll setting.
    const int notches = wheel_.take(event);
    if (notches != 0) {
        adjust(value() + notches);
    }
    event->accept();
}

} // namespace widgets
