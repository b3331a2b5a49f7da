#pragma once

#include <QPixmap>
#include <QString>
#include <functional>

class QPainter;
class QRectF;
class QSize;

namespace widgets {

using ArtPainter = std::function<void(QPainter* painter, const QRectF& rect)>;

// A desk picture drawn for the device pixel ratio it is shown at, so it stays sharp on any screen. Pictures
// live in Qt's pixmap cache under a key that names the picture, its state, its size and the ratio: the
// eight panels share one picture, and a change of state or size simply looks up another one.
QPixmap cachedArt(const QString& key, const QSize& size, qreal devicePixelRatio, const ArtPainter& paint);

} // namespace widgets
