#pragma once

#include "widgets/Panel.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

class QPainter;

namespace widgets {

// A panel picture is 78 x 309 pixels; a strip shows it from the left edge, cut at the strip's width.
inline constexpr QSize PanelArtSize{78, 309};

// Where the strip's controls sit on its panel, in panel pixels. Panels stand one pixel below the
// window's top edge, so these are the strip layout's offsets moved up by one.
namespace panelPlaces {
inline constexpr QPointF KnobAxis{27, 50};
inline constexpr QRectF Fader{16, 105, 21, 150};
inline constexpr QRectF Label{8, 260, 41, 12};
inline constexpr QRectF Mute{8, 274, 21, 21};
inline constexpr QRectF Solo{29, 274, 20, 21};
// The module itself; the rest of the picture's width is the dark frame between modules.
inline constexpr QRectF Module{0, 0, 56, 309};
} // namespace panelPlaces

// One of the three panel pictures: a grey metal module with a recessed fader well, a black name window
// and the M (and S) buttons; Full and Output carry the scale round the knob, Mic has none.
void paintPanel(QPainter* painter, const QRectF& rect, Panel::Kind kind);

} // namespace widgets
