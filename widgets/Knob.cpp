#include "widgets/Knob.h"

#include "desk/Strips.h"
#include "widgets/ArtCache.h"
#include "widgets/KnobArt.h"

#include <QPainter>
#include <cmath>
#include <cstdlib>

namespace widgets {

Knob::Knob(QWidget* parent) : DeskSlider(0, parent), shownFrame_(desk::CentreFrame) {
    setFocusPolicy(Qt::NoFocus);
    // -1 is "no frame", which only code sets.
    setRange(-1, NumGlyphs - 1);
    // Centre, as every pan knob starts.
    setValue(desk::CentreFrame);
}

void Knob::setInactiveGlyph(int frame) {
    if (frame >= NumGlyphs) {
        return;
    }
    // Qt's slider keeps a negative frame at its bottom, -1.
    setValue(frame);
}

void Knob::sliderChange(SliderChange change) {
    if (change == SliderValueChange && value() >= 0 && value() != shownFrame_) {
        shownFrame_ = value();
        update();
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

} // namespace widgets
