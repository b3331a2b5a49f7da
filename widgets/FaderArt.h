#pragma once

#include <QRect>
#include <QSize>

class QPainter;
class QRectF;

namespace widgets {

inline constexpr QSize FaderThumbSize{15, 27};

// Where the thumb stands for `value` in a fader of `faderSize`: centred across, its top travelling from
// the bottom (value 0) to the top (maxValue). Pure geometry, shared by painting and hit-testing.
QRect faderThumbRect(const QSize& faderSize, int value, int maxValue);

// The value whose thumb top lies nearest to `thumbTop`, clamped to 0..maxValue.
int faderValueForThumbTop(const QSize& faderSize, int thumbTop, int maxValue);

// The fader's slot: a light grey plate with the black slit the thumb runs in, drawn to the size it is
// given so that its rounded ends always show (the panel draws it under the fader at the same place).
void paintFaderSlot(QPainter* painter, const QRectF& rect);

// The fader's thumb: a grey ribbed cap with a red line across its middle.
void paintFaderThumb(QPainter* painter, const QRectF& rect);

} // namespace widgets
