#include "widgets/TextArt.h"

#include "widgets/DeskFont.h"
#include "widgets/DeskLook.h"

#include <QLinearGradient>
#include <QPainter>

namespace widgets {

void paintTextButton(QPainter* painter, const QRectF& rect, const QString& caption, const QColor& color) {
    painter->save();
    QLinearGradient glass(rect.topLeft(), rect.bottomLeft());
    glass.setColorAt(0, QColor(0x1a, 0x1b, 0x1d));
    glass.setColorAt(0.5, QColor(0x05, 0x05, 0x06));
    glass.setColorAt(1, QColor(0x00, 0x00, 0x00));
    painter->setPen(Qt::NoPen);
    painter->setBrush(glass);
    painter->drawRect(rect);
    look::drawSunkenEdge(painter, rect, 0);

    painter->setClipRect(rect.adjusted(1, 1, -1, -1));
    painter->setFont(DeskFont(SmallFontPixels));
    painter->setPen(color);
    painter->drawText(rect, Qt::AlignCenter, caption);
    painter->restore();
}

void paintStripLabel(QPainter* painter, const QRectF& rect, const QString& caption, Qt::Alignment alignment) {
    painter->save();
    painter->setClipRect(rect);
    painter->setFont(DeskFont(SmallFontPixels));
    painter->setPen(look::LabelText);
    painter->drawText(rect, (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, caption);
    painter->restore();
}

void paintLevelReadout(QPainter* painter, const QRectF& rect, const QString& text) {
    painter->save();
    painter->setPen(QPen(QColor(0x0a, 0x0a, 0x0b), 1));
    QLinearGradient display(rect.topLeft(), rect.bottomLeft());
    display.setColorAt(0, QColor(0x10, 0x1c, 0x12));
    display.setColorAt(1, QColor(0x03, 0x08, 0x04));
    painter->setBrush(display);
    painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter->setFont(DeskFont(SmallFontPixels));
    painter->setPen(QColor(0x7d, 0xff, 0x8a));
    painter->drawText(rect, Qt::AlignCenter, text);
    painter->restore();
}

} // namespace widgets
