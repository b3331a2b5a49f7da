#include "widgets/FaderArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace widgets {

namespace {

int travelOf(const QSize& faderSize) {
    return std::max(0, faderSize.height() - FaderThumbSize.height());
}

} // namespace

QRect faderThumbRect(const QSize& faderSize, int value, int maxValue) {
    const int travel = travelOf(faderSize);
    // Rounded to the nearest pixel: (2 * steps * travel + max) / (2 * max).
    const int top = maxValue > 0 ? (2 * (maxValue - value) * travel + maxValue) / (2 * maxValue) : travel;
    const int left = (faderSize.width() - FaderThumbSize.width()) / 2;
    return QRect(QPoint(left, top), FaderThumbSize);
}

int faderValueForThumbTop(const QSize& faderSize, int thumbTop, int maxValue) {
    const int travel = travelOf(faderSize);
    if (travel == 0 || maxValue <= 0) {
        return 0;
    }
    const int top = std::clamp(thumbTop, 0, travel);
    const int stepsDown = (2 * top * maxValue + travel) / (2 * travel);
    return std::clamp(maxValue - stepsDown, 0, maxValue);
}

void paintFaderSlot(QPainter* painter, const QRectF& rect) {
    painter->save();
    painter->setPen(Qt::NoPen);

    // The plate is slightly rounded across, like a strip of bent sheet metal.
    QLinearGradient plate(rect.topLeft(), rect.topRight());
    plate.setColorAt(0, QColor(0xd2, 0xd5, 0xd8));
    plate.setColorAt(0.35, QColor(0xbb, 0xbe, 0xc2));
    plate.setColorAt(1, QColor(0x84, 0x87, 0x8c));
    painter->setBrush(plate);
    painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter->setPen(QPen(QColor(0, 0, 0, 90), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);

    // The slit: black, with the lit far edge of the cut.
    const qreal middle = rect.center().x();
    const QRectF slit(middle - 1.25, rect.top() + 5, 2.5, rect.height() - 10);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0x05, 0x05, 0x06));
    painter->drawRoundedRect(slit, 1.2, 1.2);
    painter->setPen(QPen(QColor(255, 255, 255, 150), 0.6));
    painter->drawLine(QPointF(slit.right() + 0.3, slit.top() + 1),
                      QPointF(slit.right() + 0.3, slit.bottom() - 1));
    painter->restore();
}

void paintFaderThumb(QPainter* painter, const QRectF& rect) {
    painter->save();
    const QRectF body = rect.adjusted(0.5, 0.5, -0.5, -0.5);

    QLinearGradient cap(body.topLeft(), body.bottomLeft());
    cap.setColorAt(0, QColor(0xf4, 0xf5, 0xf6));
    cap.setColorAt(0.45, QColor(0xc2, 0xc5, 0xc9));
    cap.setColorAt(0.55, QColor(0xaa, 0xad, 0xb2));
    cap.setColorAt(1, QColor(0x72, 0x75, 0x7a));
    painter->setPen(QPen(QColor(0x1c, 0x1d, 0x1f), 1));
    painter->setBrush(cap);
    painter->drawRoundedRect(body, 2, 2);

    // Shading across the cap: the edges fall away from the light.
    QLinearGradient across(body.topLeft(), body.topRight());
    across.setColorAt(0, QColor(255, 255, 255, 70));
    across.setColorAt(0.25, QColor(255, 255, 255, 0));
    across.setColorAt(0.75, QColor(0, 0, 0, 0));
    across.setColorAt(1, QColor(0, 0, 0, 70));
    painter->setPen(Qt::NoPen);
    painter->setBrush(across);
    painter->drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);

    // Finger ridges above and below the centre line.
    const qreal middle = body.center().y();
    const qreal left = body.left() + 2;
    const qreal right = body.right() - 2;
    for (const qreal offset : {-10.0, -7.0, -4.0, 4.0, 7.0, 10.0}) {
        const qreal y = middle + offset;
        painter->setPen(QPen(QColor(0, 0, 0, 110), 0.8));
        painter->drawLine(QPointF(left, y - 0.4), QPointF(right, y - 0.4));
        painter->setPen(QPen(QColor(255, 255, 255, 150), 0.6));
        painter->drawLine(QPointF(left, y + 0.5), QPointF(right, y + 0.5));
    }

    // The red index line marks the level across the whole cap.
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0x7a, 0x08, 0x04));
    painter->drawRect(QRectF(body.left() + 0.5, middle - 1.2, body.width() - 1, 2.4));
    painter->setBrush(QColor(0xf0, 0x2c, 0x1e));
    painter->drawRect(QRectF(body.left() + 0.5, middle - 0.7, body.width() - 1, 1.4));
    painter->restore();
}

} // namespace widgets
