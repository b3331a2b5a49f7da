#pragma once

#include <QWidget>

namespace widgets {

// Two-picture push switch of the desk. Setting stateOn to a new value repaints and emits switchedOn() or
// switchedOff() before the setter returns; the same value does nothing. A left press takes the focus,
// toggles, then emits mouseDown(); another button emits only mouseDown(). Space toggles a focused switch.
class Switch : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Mute, Solo, Record, Boost };

    explicit Switch(Kind kind, QWidget* parent = nullptr);

    Kind kind() const;
    bool stateOn() const;
    void setStateOn(bool on);

    QSize sizeHint() const override;

signals:
    void switchedOn();
    void switchedOff();
    void mouseDown(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Kind kind_;
    bool on_ = false;
};

} // namespace widgets
