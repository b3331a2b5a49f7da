#pragma once

#include <Qt>

class QColor;
class QPainter;
class QRectF;
class QString;

namespace widgets {

// The face of a text button: a black window with a sunken edge and the caption centred in the desk's small
// font, in the button's font colour.
void paintTextButton(QPainter* painter, const QRectF& rect, const QString& caption, const QColor& color);

// A strip label's caption in light grey on nothing, left-justified or centred and cut at the rect.
void paintStripLabel(QPainter* painter, const QRectF& rect, const QString& caption, Qt::Alignment alignment);

// The level readout: green figures on a small dark display.
void paintLevelReadout(QPainter* painter, const QRectF& rect, const QString& text);

} // namespace widgets
