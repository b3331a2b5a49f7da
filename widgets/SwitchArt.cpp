#include "widgets/SwitchArt.h"

#include "widgets/DeskFont.h"
#include "widgets/DeskLook.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace widgets {

namespace {

struct SwitchLook {
    QChar letter;
    QColor lit;    // centre of the lit cap
    QColor litRim; // edge of the lit cap
};

SwitchLook lookOf(Switch::Kind kind) {
    const QColor red(0xff, 0x5a, 0x48);
    const QColor redRim(0x9a, 0x10, 0x0a);
    switch (kind) {
    case Switch::Kind::Mute:
        return {QLatin1Char('M'), red, redRim};
    case Switch::Kind::Solo:
        return {QLatin1Char('S'), QColor(0x7c, 0xff, 0x6e), QColor(0x0e, 0x78, 0x1c)};
    case Switch::Kind::Record:
        return {QLatin1Char('R'), red, redRim};
    case Switch::Kind::Boost:
        return {QLatin1Char('B'), red, redRim};
    }
    return {QLatin1Char('?'), red, redRim};
}

} // namespace

QSize switchArtSize(Switch::Kind kind) {
    return kind == Switch::Kind::Mute ? QSize(21, 21) : QSize(20, 21);
}

void paintSwitch(QPainter* painter, const QRectF& rect, Switch::Kind kind, bool on) {
    const SwitchLook style = lookOf(kind);
    const QPointF centre = rect.center();
    const qreal socket = std::min(rect.width(), rect.height()) / 2 - 0.3;
    const qreal cap = socket - 1.8;

    painter->save();
    painter->setPen(Qt::NoPen);

    // The socket: a dark ring sunk into the panel, catching light on its lower edge.
    QLinearGradient ring(rect.topLeft(), rect.bottomRight());
    ring.setColorAt(0, QColor(0x0c, 0x0c, 0x0d));
    ring.setColorAt(0.6, QColor(0x26, 0x27, 0x29));
    ring.setColorAt(1, QColor(0xb8, 0xbb, 0xbf));
    painter->setBrush(ring);
    painter->drawEllipse(centre, socket, socket);

    if (on) {
        // A lit cap glows from within, brightest in the middle.
        QRadialGradient glow(centre - QPointF(0.4, 0.6), cap * 1.05);
        glow.setColorAt(0, style.lit.lighter(125));
        glow.setColorAt(0.45, style.lit);
        glow.setColorAt(1, style.litRim);
        painter->setBrush(glow);
    } else {
        QLinearGradient body(centre - QPointF(cap, cap), centre + QPointF(cap, cap));
        body.setColorAt(0, QColor(0xd9, 0xdb, 0xdd));
        body.setColorAt(0.5, QColor(0xa9, 0xac, 0xb0));
        body.setColorAt(1, QColor(0x6e, 0x71, 0x75));
        painter->setBrush(body);
    }
    painter->drawEllipse(centre, cap, cap);

    // A soft reflection on the upper half of the dome.
    QLinearGradient shine(centre - QPointF(0, cap), centre);
    shine.setColorAt(0, QColor(255, 255, 255, on ? 120 : 150));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter->setBrush(shine);
    painter->drawEllipse(QRectF(centre.x() - cap * 0.72, centre.y() - cap * 0.92, cap * 1.44, cap * 1.0));

    // The bundled face is light for a legend; a thin outline in the same colour gives it weight.
    const QFont font = DeskFont(11);
    const QPainterPath letter = look::centredTextPath(
        QString(style.letter), font, QRectF(centre - QPointF(cap, cap), QSizeF(2 * cap, 2 * cap)));
    if (on) {
        painter->setBrush(QColor(0, 0, 0, 90));
        painter->drawPath(letter.translated(0.4, 0.6));
        painter->setBrush(QColor(0xff, 0xfb, 0xf4));
        painter->setPen(QPen(QColor(0xff, 0xfb, 0xf4), 0.6));
    } else {
        painter->setBrush(QColor(255, 255, 255, 110));
        painter->drawPath(letter.translated(0, 0.7));
        painter->setBrush(QColor(0x2a, 0x2b, 0x2d));
        painter->setPen(QPen(QColor(0x2a, 0x2b, 0x2d), 0.6));
    }
    painter->drawPath(letter);
    painter->restore();
}

} // namespace widgets
