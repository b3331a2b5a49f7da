#include "widgets/Switch.h"

#include "widgets/Accessible.h"
#include "widgets/ArtCache.h"
#include "widgets/SwitchArt.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace widgets {

Switch::Switch(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    // Tab reaches the switch; a left press focuses it explicitly, other buttons leave the focus alone.
    setFocusPolicy(Qt::TabFocus);
    InstallAccessibleControls();
}

Switch::Kind Switch::kind() const {
    return kind_;
}

bool Switch::stateOn() const {
    return on_;
}

void Switch::setStateOn(bool on) {
    if (on == on_) {
        return;
    }
    on_ = on;
    update();
    if (on_) {
        emit switchedOn();
    } else {
        emit switchedOff();
    }
    AnnounceChecked(this);
}

void Switch::click() {
    setStateOn(!on_);
    emit mouseDown(Qt::LeftButton);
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
    const bool on = on_;
    const QString key = QStringLiteral("switch-%1-%2").arg(static_cast<int>(kind)).arg(on ? "on" : "off");
    painter.drawPixmap(0, 0,
                       cachedArt(key, size(), devicePixelRatioF(),
                                 [kind, on](QPainter* p, const QRectF& r) { paintSwitch(p, r, kind, on); }));
    if (focusMark_.shown(this)) {
        FocusMark::paint(&painter, rect());
    }
}

// A double click arrives here too (Qt's default for the second press), so it toggles twice, as two presses.
void Switch::mousePressEvent(QMouseEvent* event) {
    focusMark_.mousePressed(this);
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        setStateOn(!on_);
    }
    emit mouseDown(event->button());
}

void Switch::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        // Holding the bar down toggles once, not at the keyboard's repeat rate.
        if (!event->isAutoRepeat()) {
            setStateOn(!on_);
        }
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Switch::focusInEvent(QFocusEvent* event) {
    focusMark_.focusIn(this, event->reason());
    QWidget::focusInEvent(event);
}

void Switch::focusOutEvent(QFocusEvent* event) {
    focusMark_.focusOut(this, event->reason());
    QWidget::focusOutEvent(event);
}

} // namespace widgets
