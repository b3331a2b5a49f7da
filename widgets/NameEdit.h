#pragma once

#include <QLineEdit>

namespace widgets {

// The borderless rename box laid over a strip label. Enter is the line edit's returnPressed(); Escape, which
// a line edit leaves alone, is escapePressed() and goes no further. left() fires when the keyboard focus
// passes from the shown box to another control of the same window, by mouse, Tab or code. It does not fire
// when the whole window loses the focus (another program, a dialog, a menu: the box gets the focus back with
// the window), nor when the box is hidden while it has the focus (the focus then moves on by itself,
// which is not the user leaving the box).
class NameEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit NameEdit(QWidget* parent = nullptr);

signals:
    void escapePressed();
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace widgets
