#include "widgets/PanelArt.h"

#include "widgets/DeskLook.h"
#include "widgets/FaderArt.h"
#include "widgets/KnobArt.h"
#include "widgets/SwitchArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

namespace widgets {

namespace {

constexpr qreal ModuleRadius = 4.0;

void paintFrame(QPainter* painter) {
    painter->fillRect(QRectF(QPointF(0, 0), QSizeF(PanelArtSize)), look::Chassis);
    // A rail runs down the frame between modules.
    QLinearGradient rail(QPointF(panelPlaces::Module.right(), 0), QPointF(PanelArtSize.width(), 0));
    rail.setColorAt(0, QColor(0x0e, 0x0e, 0x10));
    rail.setColorAt(0.25, QColor(0x30, 0x32, 0x35));
    rail.setColorAt(0.6, QColor(0x1d, 0x1e, 0x21));
    rail.setColorAt(1, QColor(0x14, 0x15, 0x17));
    painter->fillRect(QRectF(panelPlaces::Module.right(), 0,
                             PanelArtSize.width() - panelPlaces::Module.right(), PanelArtSize.height()),
                      rail);
}

void paintModule(QPainter* painter) {
    const QRectF module = panelPlaces::Module.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient metal(module.topLeft(), module.bottomLeft());
    metal.setColorAt(0, look::PanelTop);
    metal.setColorAt(1, look::PanelBottom);
    painter->setPen(Qt::NoPen);
    painter->setBrush(metal);
    painter->drawRoundedRect(module, ModuleRadius, ModuleRadius);

    // Brushed grain: faint horizontal strokes of varying strength, the same on every panel.
    painter->save();
    painter->setClipRect(module.adjusted(1, 1, -1, -1));
    unsigned int seed = 0x2545F491u;
    for (qreal y = module.top() + 0.5; y < module.bottom(); y += 1.0) {
        seed = seed * 1103515245u + 12345u;
        const int alpha = static_cast<int>((seed >> 16) % 18);
        painter->setPen(QPen((seed >> 8) & 1 ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha), 0.5));
        painter->drawLine(QPointF(module.left(), y), QPointF(module.right(), y));
    }
    painter->restore();

    // Bevel: the top and left edges catch the light, the bottom and right edges fall into shadow.
    const QColor light(255, 255, 255, 140);
    const QColor shade(0, 0, 0, 170);
    const QColor between(0, 0, 0, 40);
    const QRectF corner(0, 0, 2 * ModuleRadius, 2 * ModuleRadius);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(light, 1));
    painter->drawLine(QPointF(module.left() + ModuleRadius, module.top()),
                      QPointF(module.right() - ModuleRadius, module.top()));
    painter->drawLine(QPointF(module.left(), module.top() + ModuleRadius),
                      QPointF(module.left(), module.bottom() - ModuleRadius));
    painter->drawArc(corner.translated(module.topLeft()), 90 * 16, 90 * 16);
    painter->setPen(QPen(shade, 1));
    painter->drawLine(QPointF(module.left() + ModuleRadius, module.bottom()),
                      QPointF(module.right() - ModuleRadius, module.bottom()));
    painter->drawLine(QPointF(module.right(), module.top() + ModuleRadius),
                      QPointF(module.right(), module.bottom() - ModuleRadius));
    painter->drawArc(corner.translated(module.bottomRight() - QPointF(2 * ModuleRadius, 2 * ModuleRadius)),
                     270 * 16, 90 * 16);
    painter->setPen(QPen(between, 1));
    painter->drawArc(corner.translated(module.right() - 2 * ModuleRadius, module.top()), 0, 90 * 16);
    painter->drawArc(corner.translated(module.left(), module.bottom() - 2 * ModuleRadius), 180 * 16, 90 * 16);

    const qreal left = 5.0;
    const qreal right = panelPlaces::Module.right() - 5.0;
    look::drawScrew(painter, QPointF(left, 5), 2.2, 20);
    look::drawScrew(painter, QPointF(right, 5), 2.2, 65);
    look::drawScrew(painter, QPointF(left, PanelArtSize.height() - 5), 2.2, 40);
    look::drawScrew(painter, QPointF(right, PanelArtSize.height() - 5), 2.2, 10);
}

void paintKnobScale(QPainter* painter) {
    painter->save();
    const QPointF axis = panelPlaces::KnobAxis;
    constexpr int Marks = 11;
    for (int mark = 0; mark < Marks; ++mark) {
        const qreal angle = qDegreesToRadians(knobPointerAngle(mark * (KnobFrames - 1) / (Marks - 1)));
        const bool major = mark == 0 || mark == Marks / 2 || mark == Marks - 1;
        const qreal inner = 12.6;
        const qreal outer = major ? 16.2 : 14.6;
        const QPointF direction(qSin(angle), -qCos(angle));
        painter->setPen(QPen(look::Engraving, major ? 1.2 : 0.9, Qt::SolidLine, Qt::RoundCap));
        painter->drawLine(axis + direction * inner, axis + direction * outer);
    }
    painter->restore();
}

void paintDivider(QPainter* painter, qreal y) {
    painter->setPen(QPen(QColor(0, 0, 0, 110), 1));
    painter->drawLine(QPointF(6, y), QPointF(panelPlaces::Module.right() - 6, y));
    painter->setPen(QPen(QColor(255, 255, 255, 70), 1));
    painter->drawLine(QPointF(6, y + 1), QPointF(panelPlaces::Module.right() - 6, y + 1));
}

void paintFaderWell(QPainter* painter) {
    const QRectF slot = panelPlaces::Fader;
    const QRectF well = slot.adjusted(-2, -2, 2, 2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0x12, 0x13, 0x14));
    painter->drawRoundedRect(well, 3, 3);
    look::drawSunkenEdge(painter, well, 3);

    // The light grey slot the fader runs in, the same picture as the fader's own.
    paintFaderSlot(painter, slot);

    // Level divisions beside the well, for the eye only.
    constexpr int Divisions = 10;
    const qreal top = slot.top() + 13.5;
    const qreal bottom = slot.bottom() - 13.5;
    for (int division = 0; division <= Divisions; ++division) {
        const qreal y = top + (bottom - top) * division / Divisions;
        const bool major = division % 5 == 0;
        painter->setPen(QPen(look::Engraving, major ? 1.0 : 0.7));
        painter->drawLine(QPointF(well.left() - (major ? 5.5 : 3.5), y), QPointF(well.left() - 1.5, y));
        painter->drawLine(QPointF(well.right() + 1.5, y), QPointF(well.right() + (major ? 5.5 : 3.5), y));
    }
}

void paintNameWindow(QPainter* painter) {
    const QRectF window = panelPlaces::Label.adjusted(-1, -1, 1, 1);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0x02, 0x02, 0x03));
    painter->drawRoundedRect(window, 2, 2);
    look::drawSunkenEdge(painter, window, 2);
}

} // namespace

void paintPanel(QPainter* painter, const QRectF& rect, Panel::Kind kind) {
    painter->save();
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / PanelArtSize.width(), rect.height() / PanelArtSize.height());

    paintFrame(painter);
    paintModule(painter);
    if (kind != Panel::Kind::Mic) {
        paintKnobScale(painter);
    }
    paintDivider(painter, 94);
    paintFaderWell(painter);
    paintNameWindow(painter);
    paintSwitch(painter, panelPlaces::Mute, Switch::Kind::Mute, false);
    if (kind != Panel::Kind::Output) {
        paintSwitch(painter, panelPlaces::Solo, Switch::Kind::Solo, false);
    }
    painter->restore();
}

} // namespace widgets
