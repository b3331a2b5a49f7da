#include "widgets/DeskFont.h"

#include "widgets/DeskResources.h"

#include <QFontDatabase>
#include <QResource>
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
    // The face is stored uncompressed (resources/orvalo.qrc), so it is registered where the program image
    // holds it. Read as a file, its 680 KB would be copied into memory here, and once more when Qt first
    // draws with a face that comes from a resource file.
    const int id = QFontDatabase::addApplicationFontFromData(
        QResource(QString::fromLatin1(FontResource)).uncompressedData());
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
