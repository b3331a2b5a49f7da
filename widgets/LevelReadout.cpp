#include "widgets/LevelReadout.h"

#include "widgets/ArtCache.h"
#include "widgets/DeskFont.h"
#include "widgets/TextArt.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

// The widest text the readout shows, so it does not change its width while a fader moves.
constexpr auto WidestText = "-99.9 dB";

} // namespace

LevelReadout::LevelReadout(QWidget* parent) : QWidget(parent), hideTimer_(new QTimer(this)) {
    setFocusPolicy(Qt::NoFocus);
    // It floats over the desk for a moment and must never catch a click meant for the controls below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(DeskFont(SmallFontPixels));
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(QLatin1String(WidestText)) + 6, metrics.height() + 3);
    hide();
    hideTimer_->setSingleShot(true);
    hideTimer_->setInterval(HideDelayMs);
    connect(hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void LevelReadout::showFor(QWidget* anchor, const QString& text) {
    if (text != text_) {
        text_ = text;
        update();
    }
    QWidget* host = parentWidget();
    if (host != nullptr) {
        // Centred just above the anchor; below it when there is no room above; always inside the host.
        const QRect anchorRect(host->mapFromGlobal(anchor->mapToGlobal(QPoint(0, 0))), anchor->size());
        int x = anchorRect.center().x() + 1 - width() / 2;
        int y = anchorRect.top() - height() - 1;
        if (y < 0) {
            y = anchorRect.bottom() + 2;
        }
        x = std::clamp(x, 0, std::max(0, host->width() - width()));
        move(x, y);
    }
    raise();
    show();
    hideTimer_->start();
}

QString LevelReadout::text() const {
    return text_;
}

void LevelReadout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QString text = text_;
    painter.drawPixmap(0, 0,
                       cachedArt(QStringLiteral("level-readout-%1").arg(text), size(), devicePixelRatioF(),
                                 [&](QPainter* p, const QRectF& r) { paintLevelReadout(p, r, text); }));
}

QString formatDecibels(double decibels) {
    const QString magnitude = QString::number(std::fabs(decibels), 'f', 1);
    if (magnitude == QLatin1String("0.0")) {
        return QStringLiteral("0.0 dB");
    }
    return QStringLiteral("%1%2 dB").arg(decibels > 0 ? QLatin1Char('+') : QLatin1Char('-')).arg(magnitude);
}

} // namespace widgets
