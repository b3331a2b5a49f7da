#include "widgets/TextButton.h"

#include "widgets/ArtCache.h"
#include "widgets/DeskFont.h"
#include "widgets/TextArt.h"

#include <QFontMetrics>
#include <QPainter>

namespace widgets {

TextButton::TextButton(const QString& caption, QWidget* parent)
    : DeskButton(parent), fontColor_(colorFromBgr(0xE8E8E8)) {
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    setFont(DeskFont(SmallFontPixels));
}

QColor TextButton::fontColor() const {
    return fontColor_;
}

void TextButton::setFontColor(const QColor& color) {
    if (color == fontColor_) {
        return;
    }
    fontColor_ = color;
    update();
}

QSize TextButton::sizeHint() const {
    // The caption plus the sunken edge and a little air on each side.
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(text()) + 6, metrics.height() + 3);
}

void TextButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QString caption = text();
    const QColor color = fontColor_;
    const QString key =
        QStringLiteral("text-button-%1-%2").arg(color.rgba(), 8, 16, QLatin1Char('0')).arg(caption);
    painter.drawPixmap(0, 0, cachedArt(key, size(), devicePixelRatioF(), [&](QPainter* p, const QRectF& r) {
                           paintTextButton(p, r, caption, color);
                       }));
}

QColor colorFromBgr(unsigned int bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

} // namespace widgets
