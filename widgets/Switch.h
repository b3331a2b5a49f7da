#pragma once

#include "widgets/FocusMark.h"

#include <QWidget>

namespace widgets {

// Two-picture push switch of the desk. Setting stateOn to a new value repaints and emits switchedOn() or
// switchedOff() before the setter returns; the same value does nothing. A left press takes the focus,
// toggles, then emits mouseDown(); another button emits only mouseDown(). Space toggles a focused switch.
// The focus mark shows only while the keyboard brought the focus.
class Switch : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Mute, Solo, Record, Boost };

    explicit Switch(Kind kind, QWidget* parent = nullptr);

    Kind kind() const;
    bool stateOn() const;
    void setStateOn(bool on);
    // A click of the left button without the pointer (the accessibility bus's press): toggles, then emits
    // mouseDown(), as a left press does; the focus stays where it is.
    void click();

    bool focusMarkShown() const;

    QSize sizeHint() const override;

signals:
    void switchedOn();
    void switchedOff();
    void mouseDown(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Kind kind_;
    bool on_ = false;
    FocusMark focusMark_;
};

} // namespace widgets
