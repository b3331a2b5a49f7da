#pragma once

#include "widgets/WheelSteps.h"

#include <QAbstractSlider>

namespace widgets {

// What the desk's faders and knobs share on Qt's slider. The desk's drag code hears every press (with its
// button, before the control's own handling of it), every move (with or without a button held, after the
// control's handling) and every release (after it); a left double click is reported, and then its second
// press as a press of its own. One wheel notch is one step, up towards the higher value. A change the user
// makes is reported once the value has taken it.
class DeskSlider : public QAbstractSlider {
    Q_OBJECT

public:
    // The user moved the control (drag, slot press, key, wheel or the accessibility bus): sets the value,
    // within the range the user can reach, and reports the adjustment if the value changed. True when it
    // changed.
    bool adjust(int value);

signals:
    void userAdjusted(); // after a change made by the user
    void doubleClicked();
    void mouseDown(Qt::MouseButton button);
    void mouseMove();
    void mouseUp(Qt::MouseButton button);

protected:
    // The user reaches lowestAdjustable..maximum(); the range below it is the code's alone.
    DeskSlider(int lowestAdjustable, QWidget* parent);

    // Reports the adjustment when the value has moved away from `before`.
    bool reportAdjustment(int before);

    // The control's own handling; the second press of a double click is the press with doubleClick true.
    virtual void handlePress(QMouseEvent* event, bool doubleClick);
    virtual void handleMove(QMouseEvent* event);
    virtual void handleRelease(QMouseEvent* event);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int lowestAdjustable_;
    WheelSteps wheel_;
};

} // namespace widgets
