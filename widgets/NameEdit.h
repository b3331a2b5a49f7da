#pragma once

#include <QLineEdit>

namespace widgets {

// The borderless rename box laid over a strip label. Every typed character passes through keyPressed()
// first (Enter as 13, Escape as 27, Backspace as 8); a handler that sets the character to 0 swallows it,
// one that changes it has the new character typed instead. left() fires when the keyboard focus passes
// from the shown box to another control of the same window, by mouse, Tab or code. It does not fire when
// the whole window loses the focus (another program, a dialog, a menu: the box gets the focus back with
// the window), nor when the box is hidden while it has the focus (the focus then moves on by itself,
// which is not the user leaving the box).
class NameEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit NameEdit(QWidget* parent = nullptr);

signals:
    void keyPressed(QChar& key);
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace widgets
