#include "widgets/Panel.h"

#include "widgets/ArtCache.h"
#include "widgets/PanelArt.h"

#include <QPainter>

namespace widgets {

Panel::Panel(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

Panel::Kind Panel::kind() const {
    return kind_;
}

QSize Panel::sizeHint() const {
    return PanelArtSize;
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Kind kind = kind_;
    // The picture keeps its size whatever the panel's width; the panel's edge cuts it.
    painter.drawPixmap(0, 0,
                       cachedArt(QStringLiteral("panel-%1").arg(static_cast<int>(kind)), PanelArtSize,
                                 devicePixelRatioF(),
                                 [kind](QPainter* p, const QRectF& r) { paintPanel(p, r, kind); }));
}

} // namespace widgets
