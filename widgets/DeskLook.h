#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace widgets {

// Colours and small drawing pieces shared by the desk's pictures, so panels, switches, faders and
// knobs look as if they came out of one factory.
namespace look {

inline const QColor Chassis{0x24, 0x25, 0x28};
inline const QColor PanelTop{0x86, 0x8a, 0x8f};
inline const QColor PanelBottom{0x62, 0x66, 0x6b};
inline const QColor Engraving{0xe4, 0xe6, 0xe8};
inline const QColor LabelText{0xe8, 0xe8, 0xe8};

// The outline of `text` in `font`, centred in `box`; drawing text as a path keeps tiny letters sharp
// at any device pixel ratio and lets a thin stroke give them weight.
QPainterPath centredTextPath(const QString& text, const QFont& font, const QRectF& box);

// A cross-head screw of radius `radius`, its slots turned by `angleDegrees`.
void drawScrew(QPainter* painter, const QPointF& centre, qreal radius, qreal angleDegrees);

// A one-pixel sunken edge just inside `rect`: shadow on the top and left, light on the bottom and right.
void drawSunkenEdge(QPainter* painter, const QRectF& rect, qreal radius);

} // namespace look

} // namespace widgets
