#pragma once

#include <QAbstractButton>

namespace widgets {

// What the desk's switches and text buttons share on Qt's button. The checked state is the desk's to set:
// a click by itself changes nothing, and each kind of button decides what its press does. Every press of a
// mouse button is reported with the button, after the press's own handling (the record controls take any
// button's press). A left press that strays off the button and comes back is not pressed again: a press
// runs its handler once.
class DeskButton : public QAbstractButton {
    Q_OBJECT

signals:
    void mouseDown(Qt::MouseButton button);

protected:
    explicit DeskButton(QWidget* parent);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void nextCheckState() override;
};

} // namespace widgets
