#include "widgets/ProgramIcon.h"

#include "widgets/DeskResources.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace widgets {

namespace {

constexpr auto LargeDrawing = ":/orvalo/icons/orvalo.svg";
constexpr auto SmallDrawing = ":/orvalo/icons/orvalo-small.svg";
constexpr int SmallDrawingUpTo = 24;

QPixmap render(QSvgRenderer& drawing, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawing.render(&painter);
    return pixmap;
}

} // namespace

QIcon ProgramIcon() {
    ensureDeskResources();
    QSvgRenderer large{QString::fromLatin1(LargeDrawing)};
    QSvgRenderer small{QString::fromLatin1(SmallDrawing)};
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(render(size <= SmallDrawingUpTo ? small : large, size));
    }
    return icon;
}

} // namespace widgets
