#include "widgets/Knob.h"

#include "desk/Strips.h"
#include "widgets/Accessible.h"
#include "widgets/ArtCache.h"
#include "widgets/KnobArt.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace widgets {

Knob::Knob(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    // Every move is reported, with or without a button; while a button is held Qt's implicit grab sends
    // the moves and the release here even when the pointer is outside the knob.
    setMouseTracking(true);
    InstallAccessibleControls();
}

int Knob::inactiveGlyph() const {
    return frame_;
}

void Knob::setInactiveGlyph(int frame) {
    if (frame >= NumGlyphs) {
        return;
    }
    const int stored = std::max(frame, -1);
    if (stored == frame_) {
        return;
    }
    frame_ = stored;
    if (frame_ >= 0 && frame_ != shownFrame_) {
        shownFrame_ = frame_;
        update();
        AnnounceValue(this, desk::PanOfFrame(shownFrame_));
    }
}

void Knob::turnTo(int frame) {
    const int before = frame_;
    setInactiveGlyph(std::clamp(frame, 0, NumGlyphs - 1));
    if (frame_ != before) {
        emit turned();
    }
}

QString Knob::panText() const {
    const int offset = shownFrame_ - desk::CentreFrame;
    if (offset == 0) {
        return tr("centre");
    }
    const long percent = std::lround(std::abs(offset) * 100.0 / desk::CentreFrame);
    return (offset < 0 ? tr("left %1 %") : tr("right %1 %")).arg(percent);
}

QSize Knob::sizeHint() const {
    return KnobShownSize;
}

void Knob::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int frame = shownFrame_;
    // The frame cell is larger than the knob; the knob shows its top-left corner.
    const QPixmap picture =
        cachedArt(QStringLiteral("knob-%1").arg(frame), KnobFrameCell, devicePixelRatioF(),
                  [frame](QPainter* p, const QRectF& cell) { paintKnobFrame(p, cell, frame); });
    painter.drawPixmap(QPointF(0, 0), picture);
}

void Knob::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button());
}

void Knob::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is reported as the double click and then as a press of its own.
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
    }
    emit mouseDown(event->button());
}

void Knob::mouseMoveEvent(QMouseEvent*) {
    emit mouseMove();
}

void Knob::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseUp(event->button());
}

void Knob::wheelEvent(QWheelEvent* event) {
    const int notches = wheel_.take(event);
    if (notches != 0) {
        turnTo(frame_ + notches);
    }
    event->accept();
}

} // namespace widgets
