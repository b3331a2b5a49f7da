#include "widgets/TextButton.h"

#include "widgets/Accessible.h"
#include "widgets/ArtCache.h"
#include "widgets/DeskFont.h"
#include "widgets/TextArt.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace widgets {

TextButton::TextButton(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption), fontColor_(colorFromBgr(0xE8E8E8)) {
    setFocusPolicy(Qt::NoFocus);
    setFont(DeskFont(SmallFontPixels));
    InstallAccessibleControls();
}

QString TextButton::caption() const {
    return caption_;
}

void TextButton::setCaption(const QString& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    update();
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

bool TextButton::isChecked() const {
    return checked_;
}

void TextButton::setChecked(bool checked) {
    if (checked == checked_) {
        return;
    }
    checked_ = checked;
    AnnounceChecked(this);
}

void TextButton::click() {
    emit mouseDown(Qt::LeftButton);
    emit clicked();
}

QSize TextButton::sizeHint() const {
    // The caption plus the sunken edge and a little air on each side.
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(caption_) + 6, metrics.height() + 3);
}

void TextButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QString caption = caption_;
    const QColor color = fontColor_;
    const QString key =
        QStringLiteral("text-button-%1-%2").arg(color.rgba(), 8, 16, QLatin1Char('0')).arg(caption);
    painter.drawPixmap(0, 0, cachedArt(key, size(), devicePixelRatioF(), [&](QPainter* p, const QRectF& r) {
                           paintTextButton(p, r, caption, color);
                       }));
}

// A double click arrives here too (Qt's default for the second press): every click of a quick series
// counts, so clicking through the 3D modes quickly skips none.
void TextButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftHeld_ = true;
    }
    emit mouseDown(event->button());
}

void TextButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !leftHeld_) {
        return;
    }
    leftHeld_ = false;
    if (rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

QColor colorFromBgr(unsigned int bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

} // namespace widgets
