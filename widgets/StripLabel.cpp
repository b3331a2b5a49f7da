#include "widgets/StripLabel.h"

#include "widgets/Accessible.h"
#include "widgets/ArtCache.h"
#include "widgets/DeskFont.h"
#include "widgets/Hint.h"
#include "widgets/TextArt.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace widgets {

StripLabel::StripLabel(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
    setFocusPolicy(Qt::NoFocus);
    // The console measures captions in the label's own font to choose the alignment.
    setFont(DeskFont(SmallFontPixels));
    InstallAccessibleControls();
}

QString StripLabel::caption() const {
    return caption_;
}

void StripLabel::setCaption(const QString& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    update();
    AnnounceName(this);
}

QString StripLabel::hint() const {
    return accessibleDescription();
}

void StripLabel::setHint(const QString& hint) {
    widgets::setHint(this, hint);
}

Qt::Alignment StripLabel::alignment() const {
    return alignment_;
}

void StripLabel::setAlignment(Qt::Alignment alignment) {
    const Qt::Alignment horizontal = (alignment & Qt::AlignHCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
    if (horizontal == alignment_) {
        return;
    }
    alignment_ = horizontal;
    update();
}

QSize StripLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(caption_), metrics.height());
}

void StripLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QString caption = caption_;
    const Qt::Alignment alignment = alignment_;
    const QString key = QStringLiteral("strip-label-%1-%2").arg(static_cast<int>(alignment)).arg(caption);
    painter.drawPixmap(0, 0, cachedArt(key, size(), devicePixelRatioF(), [&](QPainter* p, const QRectF& r) {
                           paintStripLabel(p, r, caption, alignment);
                       }));
}

void StripLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
    }
}

} // namespace widgets
