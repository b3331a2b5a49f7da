#include "widgets/DeskFont.h"

#include "widgets/DeskResources.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace widgets {

namespace {

constexpr auto FontResource = ":/orvalo/fonts/DejaVuSansCondensed.ttf";
// The bundled file is the condensed face of its family; the style name picks it even where the system
// has the family's regular face installed as well.
constexpr auto FontStyle = "Condensed";

QString loadDeskFamily() {
    ensureDeskResources();
    const int id = QFontDatabase::addApplicationFont(FontResource);
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

} // namespace

QFont DeskFont(int pixelSize) {
    static const QString family = loadDeskFamily();
    QFont font(family);
    font.setStyleName(FontStyle);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace widgets
