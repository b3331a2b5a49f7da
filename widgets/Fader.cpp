#include "widgets/Fader.h"

#include "widgets/ArtCache.h"
#include "widgets/FaderArt.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace widgets {

Fader::Fader(QWidget* parent) : DeskSlider(0, parent) {
    setOrientation(Qt::Vertical);
    setRange(0, 31);
    setSingleStep(1);
    setPageStep(PageSteps);
    // Tab reaches the fader; a left press focuses it explicitly, other buttons leave the focus alone.
    setFocusPolicy(Qt::TabFocus);
}

void Fader::setMaxValue(int maxValue) {
    setMaximum(std::max(0, maxValue));
}

void Fader::setValueText(std::function<QString()> text) {
    valueText_ = std::move(text);
}

QString Fader::valueText() const {
    return valueText_ ? valueText_() : QString::number(value());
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
    return faderThumbRect(size(), value(), maximum());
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

void Fader::handlePress(QMouseEvent* event, bool doubleClick) {
    focusMark_.mousePressed(this);
    if (event->button() != Qt::LeftButton) {
        return;
    }
    setFocus(Qt::MouseFocusReason);

    const int y = event->position().toPoint().y();
    // The second press of a double click drags the thumb from the level the double click reset, wherever
    // the thumb went: the press would otherwise step towards the pointer, which the thumb just left.
    // The thumb's rows count as the thumb across the fader's whole width: a press beside the narrow cap
    // grips it rather than stepping.
    const int direction = directionTowards(y);
    if (doubleClick || direction == 0) {
        gripThumb(y);
        return;
    }
    pointerY_ = y;
    slotDirection_ = direction;
    const int before = value();
    const SliderAction step = direction > 0 ? SliderSingleStepAdd : SliderSingleStepSub;
    triggerAction(step);
    reportAdjustment(before);
    if (directionTowards(pointerY_) == slotDirection_) {
        setRepeatAction(step, SlotRepeatMs, SlotRepeatMs);
    }
}

void Fader::gripThumb(int pointerY) {
    grabOffset_ = pointerY - thumbRect().top();
    setSliderDown(true);
}

void Fader::handleMove(QMouseEvent* event) {
    const int y = event->position().toPoint().y();
    if (isSliderDown()) {
        adjust(faderValueForThumbTop(size(), y - grabOffset_, maximum()));
    } else if (repeatAction() != SliderNoAction) {
        pointerY_ = y;
        // The thumb has reached the pointer, which came to it.
        if (directionTowards(pointerY_) != slotDirection_) {
            setRepeatAction(SliderNoAction);
        }
    }
}

void Fader::handleRelease(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        setSliderDown(false);
        setRepeatAction(SliderNoAction);
    }
}

void Fader::timerEvent(QTimerEvent* event) {
    // The slot press's repeat, Qt's only timer on a slider.
    const int before = value();
    QAbstractSlider::timerEvent(event);
    const bool stepped = reportAdjustment(before);
    // The thumb stops once it has reached the pointer, or the end of its travel.
    if (!stepped || directionTowards(pointerY_) != slotDirection_) {
        setRepeatAction(SliderNoAction);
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

void Fader::keyPressEvent(QKeyEvent* event) {
    // A vertical fader answers Up and Down; Qt's slider would take Left and Right as well.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int before = value();
    QAbstractSlider::keyPressEvent(event);
    reportAdjustment(before);
}

void Fader::focusInEvent(QFocusEvent* event) {
    focusMark_.focusIn(this, event->reason());
    DeskSlider::focusInEvent(event);
}

void Fader::focusOutEvent(QFocusEvent* event) {
    focusMark_.focusOut(this, event->reason());
    DeskSlider::focusOutEvent(event);
}

} // namespace widgets
