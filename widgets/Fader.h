#pragma once

#include "widgets/WheelSteps.h"

#include <QRect>
#include <QWidget>

class QTimer;

namespace widgets {

// Vertical slider of a channel strip: value 0 (bottom, quietest) to maxValue (top). The thumb follows a
// drag; a press on the slot steps by 1 towards the pointer at once and every 400 ms while held; Up, Down,
// Home and End work while focused; one wheel notch is one step. A left press takes the keyboard focus.
class Fader : public QWidget {
    Q_OBJECT

public:
    // A held press on the slot steps again at this interval (the timer is the child named "slotRepeat").
    static constexpr int SlotRepeatMs = 400;

    explicit Fader(QWidget* parent = nullptr);

    int value() const;
    // Clamps to 0..maxValue; emits changed() only when the stored value differs afterwards.
    void setValue(int value);
    int maxValue() const;
    void setMaxValue(int maxValue);

    // The fader's rectangle in screen coordinates, right and bottom exclusive.
    QRect screenRect() const;

    QSize sizeHint() const override;

signals:
    void changed();      // any change of value, whoever made it
    void userAdjusted(); // after a change made by drag, slot press, key or wheel
    void doubleClicked();
    void mouseDown(Qt::MouseButton button); // before the fader's own handling of the press
    void mouseMove();
    void mouseUp(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Grip { None, Thumb, Slot };

    void press(QMouseEvent* event);
    // The user moved the fader: set the value and report the adjustment if it changed anything.
    bool adjust(int value);
    // +1 when the pointer is above the thumb, -1 below it, 0 over it.
    int directionTowards(int pointerY) const;
    void repeatSlotStep();
    QRect thumbRect() const;

    int value_ = 0;
    int maxValue_ = 31;
    Grip grip_ = Grip::None;
    int grabOffset_ = 0; // pointer's distance below the thumb's top while dragging
    int pointerY_ = 0;   // latest pointer position during a slot press
    int slotDirection_ = 0;
    QTimer* slotRepeat_;
    WheelSteps wheel_;
};

} // namespace widgets
