#include "widgets/Switch.h"

#include "widgets/ArtCache.h"
#include "widgets/SwitchArt.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace widgets {

Switch::Switch(Kind kind, QWidget* parent) : DeskButton(parent), kind_(kind) {
    // Tab reaches the switch; a left press focuses it explicitly, other buttons leave the focus alone.
    setFocusPolicy(Qt::TabFocus);
    // Connected first, so that whoever listens to the press finds the switch toggled already.
    connect(this, &QAbstractButton::pressed, this, &QAbstractButton::toggle);
}

Switch::Kind Switch::kind() const {
    return kind_;
}

bool Switch::focusMarkShown() const {
    return focusMark_.shown(this);
}

QSize Switch::sizeHint() const {
    return switchArtSize(kind_);
}

void Switch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Kind kind = kind_;
    const bool on = isChecked();
    const QString key = QStringLiteral("switch-%1-%2").arg(static_cast<int>(kind)).arg(on ? "on" : "off");
    painter.drawPixmap(0, 0,
                       cachedArt(key, size(), devicePixelRatioF(),
                                 [kind, on](QPainter* p, const QRectF& r) { paintSwitch(p, r, kind, on); }));
    if (focusMark_.shown(this)) {
        FocusMark::paint(&painter, rect());
    }
}

void Switch::mousePressEvent(QMouseEvent* event) {
    focusMark_.mousePressed(this);
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
    }
    DeskButton::mousePressEvent(event);
}

void Switch::keyPressEvent(QKeyEvent* event) {
    // Space is the switch's key. Qt's button would also move the focus, or the choice of a group, with
    // the arrow keys; the desk's switches leave every other key to the window.
    if (event->key() == Qt::Key_Space) {
        DeskButton::keyPressEvent(event);
        return;
    }
    QWidget::keyPressEvent(event);
}

void Switch::focusInEvent(QFocusEvent* event) {
    focusMark_.focusIn(this, event->reason());
    // Qt's button would take Tab away from the other buttons of its group, as for radio buttons; Tab
    // visits every switch of the desk.
    QWidget::focusInEvent(event);
}

void Switch::focusOutEvent(QFocusEvent* event) {
    focusMark_.focusOut(this, event->reason());
    DeskButton::focusOutEvent(event);
}

} // namespace widgets
