#include "widgets/Fader.h"

#include "widgets/Accessible.h"
#include "widgets/ArtCache.h"
#include "widgets/FaderArt.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace widgets {

Fader::Fader(QWidget* parent) : QWidget(parent), slotRepeat_(new QTimer(this)) {
    // Tab reaches the fader; a left press focuses it explicitly, other buttons leave the focus alone.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
    // Moves are reported with no button held too, as the desk's drag logic expects every move.
    setMouseTracking(true);
    slotRepeat_->setObjectName(QStringLiteral("slotRepeat"));
    slotRepeat_->setInterval(SlotRepeatMs);
    connect(slotRepeat_, &QTimer::timeout, this, &Fader::repeatSlotStep);
    InstallAccessibleControls();
}

int Fader::value() const {
    return value_;
}

void Fader::setValue(int value) {
    const int clamped = std::clamp(value, 0, maxValue_);
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    update();
    emit changed();
    // After the window has taken the change, so that the level's text is already the new one.
    AnnounceValue(this, value_);
}

int Fader::maxValue() const {
    return maxValue_;
}

void Fader::setMaxValue(int maxValue) {
    const int newMax = std::max(0, maxValue);
    if (newMax == maxValue_) {
        return;
    }
    maxValue_ = newMax;
    update();
    // A value above the new top follows it down, as a change like any other.
    setValue(value_);
}

void Fader::setValueText(std::function<QString()> text) {
    valueText_ = std::move(text);
}

QString Fader::valueText() const {
    return valueText_ ? valueText_() : QString::number(value_);
}

bool Fader::focusMarkShown() const {
    return focusMark_.shown(this);
}

QRect Fader::screenRect() const {
    return QRect(mapToGlobal(QPoint(0, 0)), size());
}

QSize Fader::sizeHint() const {
    return QSize(21, 150);
}

QRect Fader::thumbRect() const {
    return faderThumbRect(size(), value_, maxValue_);
}

void Fader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    painter.drawPixmap(0, 0, cachedArt(QStringLiteral("fader-slot"), size(), ratio, paintFaderSlot));

    const QRect thumb = thumbRect();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 80));
    painter.drawRoundedRect(QRectF(thumb).translated(1, 2), 2, 2);
    painter.drawPixmap(thumb.topLeft(),
                       cachedArt(QStringLiteral("fader-thumb"), thumb.size(), ratio, paintFaderThumb));
    if (focusMark_.shown(this)) {
        FocusMark::paint(&painter, rect());
    }
}

void Fader::mousePressEvent(QMouseEvent* event) {
    press(event);
}

void Fader::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is reported as the double click and then as a press of its own.
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
    }
    press(event);
}

void Fader::press(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    focusMark_.mousePressed(this);
    emit mouseDown(button);
    if (button != Qt::LeftButton) {
        return;
    }
    setFocus(Qt::MouseFocusReason);

    // The thumb's rows count as the thumb across the fader's whole width: a press beside the narrow cap
    // grips it rather than stepping.
    const int y = event->position().toPoint().y();
    const int direction = directionTowards(y);
    if (direction == 0) {
        grip_ = Grip::Thumb;
        grabOffset_ = y - thumbRect().top();
        return;
    }
    grip_ = Grip::Slot;
    pointerY_ = y;
    slotDirection_ = direction;
    adjust(value_ + direction);
    if (directionTowards(pointerY_) == slotDirection_) {
        slotRepeat_->start();
    }
}

void Fader::mouseMoveEvent(QMouseEvent* event) {
    const int y = event->position().toPoint().y();
    if (grip_ == Grip::Thumb) {
        adjust(faderValueForThumbTop(size(), y - grabOffset_, maxValue_));
    } else if (grip_ == Grip::Slot) {
        pointerY_ = y;
    }
    emit mouseMove();
}

void Fader::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        grip_ = Grip::None;
        slotRepeat_->stop();
    }
    emit mouseUp(event->button());
}

void Fader::repeatSlotStep() {
    const bool stepped = grip_ == Grip::Slot && directionTowards(pointerY_) == slotDirection_ &&
                         adjust(value_ + slotDirection_);
    // The thumb stops once it has reached the pointer, or the end of its travel.
    if (!stepped || directionTowards(pointerY_) != slotDirection_) {
        slotRepeat_->stop();
    }
}

int Fader::directionTowards(int pointerY) const {
    const QRect thumb = thumbRect();
    if (pointerY < thumb.top()) {
        return 1;
    }
    if (pointerY > thumb.bottom()) {
        return -1;
    }
    return 0;
}

bool Fader::adjust(int value) {
    const int before = value_;
    setValue(value);
    if (value_ == before) {
        return false;
    }
    emit userAdjusted();
    return true;
}

void Fader::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        adjust(value_ + 1);
        break;
    case Qt::Key_Down:
        adjust(value_ - 1);
        break;
    case Qt::Key_Home:
        adjust(0);
        break;
    case Qt::Key_End:
        adjust(maxValue_);
        break;
    case Qt::Key_PageUp:
        adjust(value_ + PageSteps);
        break;
    case Qt::Key_PageDown:
        adjust(value_ - PageSteps);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void Fader::wheelEvent(QWheelEvent* event) {
    const int notches = wheel_.take(event);
    if (notches != 0) {
        adjust(value_ + notches);
    }
    event->accept();
}

void Fader::focusInEvent(QFocusEvent* event) {
    focusMark_.focusIn(this, event->reason());
    QWidget::focusInEvent(event);
}

void Fader::focusOutEvent(QFocusEvent* event) {
    focusMark_.focusOut(this, event->reason());
    QWidget::focusOutEvent(event);
}

} // namespace widgets
