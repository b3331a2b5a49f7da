#pragma once

#include "widgets/DeskButton.h"
#include "widgets/FocusMark.h"

namespace widgets {

// Two-picture push switch of the desk, a checkable button. A change of its state repaints and emits
// toggled() before the setter returns; the same state does nothing. A switch toggles as it is pressed, not
// on the release: a left press takes the focus, toggles and then reports the press; Space toggles a focused
// switch once however long it is held, and click() (the accessibility bus's press) toggles and leaves the
// focus where it is. Another mouse button only reports its press. In an exclusive group a press never
// turns the checked switch off. The focus mark shows only while the keyboard brought the focus.
class Switch : public DeskButton {
    Q_OBJECT

public:
    enum class Kind { Mute, Solo, Record, Boost };

    explicit Switch(Kind kind, QWidget* parent = nullptr);

    Kind kind() const;
    // The switch's state as the desk names it: on is checked.
    bool stateOn() const { return isChecked(); }
    void setStateOn(bool on) { setChecked(on); }

    bool focusMarkShown() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Kind kind_;
    FocusMark focusMark_;
};

} // namespace widgets
