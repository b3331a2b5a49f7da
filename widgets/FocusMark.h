#pragma once

#include <Qt>

class QPainter;
class QRect;
class QWidget;

namespace widgets {

// Where the keyboard is, for a keyboard user only: the desk's controls draw no focus frame, so the mark
// shows while the focus came by the keyboard (Tab, Backtab, a shortcut) and never after a mouse press. The
// window losing and regaining the activation keeps the mark as it was.
class FocusMark {
public:
    // From the control's focusInEvent, focusOutEvent and mousePressEvent; each repaints the control.
    void focusIn(QWidget* control, Qt::FocusReason reason);
    void focusOut(QWidget* control, Qt::FocusReason reason);
    void mousePressed(QWidget* control);

    bool shown(const QWidget* control) const;

    // A dotted frame of alternating light and dark dots, visible on every part of the desk.
    static void paint(QPainter* painter, const QRect& rect);

private:
    bool byKeyboard_ = false;
};

} // namespace widgets
