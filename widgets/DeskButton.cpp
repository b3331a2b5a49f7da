#include "widgets/DeskButton.h"

#include "widgets/Accessible.h"

#include <QButtonGroup>
#include <QMouseEvent>

namespace widgets {

DeskButton::DeskButton(QWidget* parent) : QAbstractButton(parent) {
    // Before anything that could make Qt look for the control's interface, which it keeps once made.
    InstallAccessibleControls();
    setCheckable(true);
}

// A double click arrives here too (Qt's default for the second press), so every press of a quick series
// counts.
void DeskButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        QAbstractButton::mousePressEvent(event);
    }
    emit mouseDown(event->button());
    event->accept();
}

void DeskButton::mouseMoveEvent(QMouseEvent* event) {
    // Qt's button presses again when the pointer returns onto it: the release decides on the click alone.
    QWidget::mouseMoveEvent(event);
}

void DeskButton::nextCheckState() {
    // A click toggles nothing. Qt's exclusive group asks its previous choice for its next state when another
    // button is checked: that one goes off.
    if (isChecked() && group() != nullptr && group()->checkedButton() != this) {
        setChecked(false);
    }
}

} // namespace widgets
