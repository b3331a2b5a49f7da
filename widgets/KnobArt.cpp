#include "widgets/KnobArt.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace widgets {

namespace {

// In frame-cell pixels: the knob's axis and radii.
constexpr QPointF Axis{12.0, 13.0};
constexpr qreal SkirtRadius = 10.4;
constexpr qreal CapRadius = 7.0;
constexpr int Ribs = 18;

QPointF onCircle(qreal radius, qreal angleDegrees) {
    const qreal radians = qDegreesToRadians(angleDegrees);
    return Axis + QPointF(radius * qSin(radians), -radius * qCos(radians));
}

} // namespace

qreal knobPointerAngle(int frame) {
    return -135.0 + 270.0 * frame / (KnobFrames - 1);
}

void paintKnobFrame(QPainter* painter, const QRectF& cell, int frame) {
    const qreal angle = knobPointerAngle(frame);
    painter->save();
    painter->translate(cell.topLeft());
    painter->scale(cell.width() / KnobFrameCell.width(), cell.height() / KnobFrameCell.height());
    painter->setPen(Qt::NoPen);

    // Shadow cast down and to the right onto the panel.
    QRadialGradient shadow(Axis + QPointF(0.8, 1.8), SkirtRadius + 2.2);
    shadow.setColorAt(0.7, QColor(0, 0, 0, 120));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter->setBrush(shadow);
    painter->drawEllipse(Axis + QPointF(0.8, 1.8), SkirtRadius + 2.2, SkirtRadius + 2.2);

    // The skirt: black plastic lit from the upper left; its ribs turn with the knob.
    QLinearGradient skirt(Axis - QPointF(SkirtRadius, SkirtRadius), Axis + QPointF(SkirtRadius, SkirtRadius));
    skirt.setColorAt(0, QColor(0x5c, 0x5f, 0x64));
    skirt.setColorAt(0.5, QColor(0x26, 0x27, 0x2a));
    skirt.setColorAt(1, QColor(0x0b, 0x0b, 0x0c));
    painter->setBrush(skirt);
    painter->drawEllipse(Axis, SkirtRadius, SkirtRadius);

    for (int rib = 0; rib < Ribs; ++rib) {
        const qreal ribAngle = angle + 360.0 * rib / Ribs;
        const bool litSide = qCos(qDegreesToRadians(ribAngle + 45.0)) > 0;
        painter->setPen(QPen(litSide ? QColor(255, 255, 255, 55) : QColor(0, 0, 0, 120), 0.7));
        painter->drawLine(onCircle(CapRadius + 0.9, ribAngle), onCircle(SkirtRadius - 0.4, ribAngle));
    }
    painter->setPen(QPen(QColor(0, 0, 0, 160), 0.6));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(Axis, SkirtRadius - 0.3, SkirtRadius - 0.3);

    // The cap: brushed grey metal with a conical sheen, fixed to the light, not to the knob.
    painter->setPen(QPen(QColor(0x14, 0x14, 0x16), 0.7));
    QConicalGradient sheen(Axis, 45);
    sheen.setColorAt(0.0, QColor(0xd8, 0xda, 0xdd));
    sheen.setColorAt(0.25, QColor(0x86, 0x89, 0x8e));
    sheen.setColorAt(0.5, QColor(0x5a, 0x5d, 0x61));
    sheen.setColorAt(0.75, QColor(0x8e, 0x91, 0x96));
    sheen.setColorAt(1.0, QColor(0xd8, 0xda, 0xdd));
    painter->setBrush(sheen);
    painter->drawEllipse(Axis, CapRadius, CapRadius);
    QRadialGradient dome(Axis - QPointF(2.5, 3.0), CapRadius * 1.3);
    dome.setColorAt(0, QColor(255, 255, 255, 110));
    dome.setColorAt(1, QColor(255, 255, 255, 0));
    painter->setPen(Qt::NoPen);
    painter->setBrush(dome);
    painter->drawEllipse(Axis, CapRadius - 0.4, CapRadius - 0.4);

    // The pointer: a dark groove with a cream line in it, from near the axis across the skirt.
    painter->setPen(QPen(QColor(0, 0, 0, 150), 2.4, Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(onCircle(2.4, angle), onCircle(SkirtRadius - 0.6, angle));
    painter->setPen(QPen(QColor(0xfb, 0xf6, 0xe4), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(onCircle(2.6, angle), onCircle(SkirtRadius - 0.9, angle));
    painter->restore();
}

} // namespace widgets
