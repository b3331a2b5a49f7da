#pragma once

#include <QSize>

class QPainter;
class QRectF;

namespace widgets {

// A knob frame is drawn in a cell of 26 x 32 pixels of which the knob shows the top-left 24 x 28.
inline constexpr QSize KnobFrameCell{26, 32};
inline constexpr QSize KnobShownSize{24, 28};
inline constexpr int KnobFrames = 31;

// The pointer angle of a frame in degrees clockwise from straight up: frame 0 points to the lower left
// (-135), frame 15 straight up, frame 30 to the lower right (+135).
qreal knobPointerAngle(int frame);

// Frame `frame` (0..30) of the pan knob, scaled to `cell`: a ribbed black skirt under a grey cap with a
// cream pointer line, on a transparent ground so the panel's scale shows round it.
void paintKnobFrame(QPainter* painter, const QRectF& cell, int frame);

} // namespace widgets
