#include "widgets/ProgramIcon.h"

#include "widgets/DeskResources.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace widgets {

namespace {

constexpr auto LargeDrawing = ":/orvalo/icons/orvalo.svg";
constexpr auto SmallDrawing = ":/orvalo/icons/orvalo-small.svg";
constexpr int SmallDrawingUpTo = 24;

// Renders the icon on demand, once per size for the whole program: a start-up that draws every size up
// front pays for pictures nobody looks at, and the application, the desk and the About box each hold an
// icon of their own, which X11 asks for every size, twice, while it maps the window. The pictures live in
// Qt's pixmap cache, where every copy of the icon finds them.
class ProgramIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        Q_UNUSED(mode);
        Q_UNUSED(state);
        const int side = qMin(size.width(), size.height());
        if (side <= 0) {
            return QPixmap();
        }
        const QString key = QStringLiteral("orvalo:program-icon:%1").arg(side);
        QPixmap picture;
        if (!QPixmapCache::find(key, &picture)) {
            picture = render(side);
            QPixmapCache::insert(key, picture);
        }
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

    QIconEngine* clone() const override { return new ProgramIconEngine; }

private:
    // Through Qt's SVG image plugin, which is loaded the first time a picture is drawn, not at every start:
    // the program does not link the SVG library for its one icon.
    static QPixmap render(int side) {
        QImageReader drawing(QString::fromLatin1(side <= SmallDrawingUpTo ? SmallDrawing : LargeDrawing));
        drawing.setScaledSize(QSize(side, side));
        return QPixmap::fromImage(drawing.read());
    }
};

} // namespace

QIcon ProgramIcon() {
    ensureDeskResources();
    return QIcon(new ProgramIconEngine);
}

} // namespace widgets
