#include "widgets/ArtCache.h"

#include <QPainter>
#include <QPixmapCache>
#include <QRectF>
#include <QSize>
#include <cmath>

namespace widgets {

QPixmap cachedArt(const QString& key, const QSize& size, qreal devicePixelRatio, const ArtPainter& paint) {
    const QString fullKey = QStringLiteral("orvalo:%1:%2x%3@%4")
                                .arg(key)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(devicePixelRatio);
    QPixmap picture;
    if (QPixmapCache::find(fullKey, &picture)) {
        return picture;
    }
    picture = QPixmap(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                      static_cast<int>(std::ceil(size.height() * devicePixelRatio)));
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paint(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QPixmapCache::insert(fullKey, picture);
    return picture;
}

} // namespace widgets
