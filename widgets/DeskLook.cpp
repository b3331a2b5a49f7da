#include "widgets/DeskLook.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace widgets::look {

QPainterPath centredTextPath(const QString& text, const QFont& font, const QRectF& box) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QFontMetricsF metrics(font);
    // Centre on the advance width and the cap height, the way a printed legend sits on a button.
    const qreal width = metrics.horizontalAdvance(text);
    const qreal capHeight = metrics.capHeight();
    path.translate(box.center().x() - width / 2, box.center().y() + capHeight / 2);
    return path;
}

void drawScrew(QPainter* painter, const QPointF& centre, qreal radius, qreal angleDegrees) {
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 90));
    painter->drawEllipse(centre + QPointF(0.3, 0.5), radius + 0.4, radius + 0.4);

    QRadialGradient head(centre - QPointF(radius * 0.4, radius * 0.5), radius * 1.6);
    head.setColorAt(0, QColor(0xf2, 0xf3, 0xf4));
    head.setColorAt(0.55, QColor(0xa9, 0xac, 0xb0));
    head.setColorAt(1, QColor(0x5a, 0x5d, 0x61));
    painter->setBrush(head);
    painter->drawEllipse(centre, radius, radius);

    painter->translate(centre);
    painter->rotate(angleDegrees);
    painter->setPen(QPen(QColor(0x35, 0x37, 0x3a), radius * 0.35, Qt::SolidLine, Qt::RoundCap));
    const qreal arm = radius * 0.62;
    painter->drawLine(QPointF(-arm, 0), QPointF(arm, 0));
    painter->drawLine(QPointF(0, -arm), QPointF(0, arm));
    painter->restore();
}

void drawSunkenEdge(QPainter* painter, const QRectF& rect, qreal radius) {
    painter->save();
    painter->setBrush(Qt::NoBrush);
    QLinearGradient edge(rect.topLeft(), rect.bottomRight());
    edge.setColorAt(0, QColor(0, 0, 0, 170));
    edge.setColorAt(0.45, QColor(0, 0, 0, 110));
    edge.setColorAt(0.55, QColor(255, 255, 255, 60));
    edge.setColorAt(1, QColor(255, 255, 255, 130));
    painter->setPen(QPen(QBrush(edge), 1.0));
    painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter->restore();
}

} // namespace widgets::look
