#pragma once

#include "widgets/FocusMark.h"
#include "widgets/WheelSteps.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

class QTimer;

namespace widgets {

// Vertical slider of a channel strip: value 0 (bottom, quietest) to maxValue (top). The thumb follows a
// drag; a press on the slot steps by 1 towards the pointer at once and every 400 ms while held; Up, Down,
// Home and End work while focused, and Page Up and Page Down move four steps; one wheel notch is one step.
// A left press takes the keyboard focus. The focus mark shows only while the keyboard brought the focus.
class Fader : public QWidget {
    Q_OBJECT

public:
    // A held press on the slot steps again at this interval (the timer is the child named "slotRepeat").
    static constexpr int SlotRepeatMs = 400;
    static constexpr int PageSteps = 4;

    explicit Fader(QWidget* parent = nullptr);

    int value() const;
    // Clamps to 0..maxValue; emits changed() only when the stored value differs afterwards.
    void setValue(int value);
    int maxValue() const;
    void setMaxValue(int maxValue);

    // The user moved the fader (drag, slot press, key, wheel or the accessibility bus): sets the value and,
    // if it changed, reports the adjustment as well. True when the value changed.
    bool adjust(int value);

    // What the level means to a person, e.g. "-4.5 dB": the text of the fader's accessible value. The
    // window knows the scale of each strip; without a text function the value is given as a number.
    void setValueText(std::function<QString()> text);
    QString valueText() const;

    bool focusMarkShown() const;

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
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Grip { None, Thumb, Slot };

    void press(QMouseEvent* event);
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
    FocusMark focusMark_;
    std::function<QString()> valueText_;
};

} // namespace widgets
