#pragma once

#include "widgets/DeskSlider.h"
#include "widgets/FocusMark.h"

#include <QRect>
#include <QString>
#include <functional>

namespace widgets {

// Vertical slider of a channel strip: value 0 (bottom, quietest) to maxValue (top). The thumb follows a
// drag; a press on the slot steps by 1 towards the pointer at once and every 400 ms while held, until the
// thumb reaches the pointer; Up, Down, Home and End work while focused, and Page Up and Page Down move four
// steps; one wheel notch is one step. The second press of a double click grips the thumb where it stands
// then (at the level the double click reset), whatever lies under the pointer. A left press takes the
// keyboard focus. The focus mark shows only while the keyboard brought the focus.
class Fader : public DeskSlider {
    Q_OBJECT

public:
    // A held press on the slot steps again at this interval.
    static constexpr int SlotRepeatMs = 400;
    static constexpr int PageSteps = 4;

    explicit Fader(QWidget* parent = nullptr);

    // The top of the fader as the desk names it: Qt's maximum. A value above a lowered top follows it
    // down, as a change like any other.
    int maxValue() const { return maximum(); }
    void setMaxValue(int maxValue);

    // What the level means to a person, e.g. "-4.5 dB": the text of the fader's accessible value. The
    // window knows the scale of each strip; without a text function the value is given as a number.
    void setValueText(std::function<QString()> text);
    QString valueText() const;

    bool focusMarkShown() const;

    // The fader's rectangle in screen coordinates, right and bottom exclusive.
    QRect screenRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void handlePress(QMouseEvent* event, bool doubleClick) override;
    void handleMove(QMouseEvent* event) override;
    void handleRelease(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void gripThumb(int pointerY);
    // +1 when the pointer is above the thumb, -1 below it, 0 over it.
    int directionTowards(int pointerY) const;
    QRect thumbRect() const;

    int grabOffset_ = 0; // pointer's distance below the thumb's top while dragging
    int pointerY_ = 0;   // latest pointer position during a slot press
    int slotDirection_ = 0;
    FocusMark focusMark_;
    std::function<QString()> valueText_;
};

} // namespace widgets
