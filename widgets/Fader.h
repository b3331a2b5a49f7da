#pragma once

#include "widgets/Tagged.h"

#include <QRect>
#include <QWidget>

class QTimer;

namespace widgets {

// Vertical slider of a channel strip: value 0 (bottom, quietest) to maxValue (top). The thumb follows a
// drag; a press on the slot steps by 1 towards the pointer at once and every 400 ms while held; Up, Down,
// Home and End work while focused; one wheel notch is one step. A left press takes the keyboard focus.
class Fader : public QWidget, public Tagged {
    Q_OBJECT

public:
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
    void changed();                          // any change of value, whoever made it
    void userAdjusted();                     // after a change made by drag, slot press, key or wheel
    void doubleClicked();
    void mouseDown(Qt::MouseButton button);  // before the fader's own handling of the press
    void mouseMove();
    void mouseUp(Qt::MouseButton button);
};

} // namespace widgets
