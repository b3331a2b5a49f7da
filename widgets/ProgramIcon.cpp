#include "widgets/ProgramIcon.h"

#include "widgets/DeskResources.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QSvgRenderer>

namespace widgets {

namespace {

constexpr auto LargeDrawing = ":/orvalo/icons/orvalo.svg";
constexpr auto SmallDrawing = ":/orvalo/icons/orvalo-small.svg";
constexpr int SmallDrawingUpTo = 24;

// Each drawing is read once per run and kept by the application, which frees it when it ends.
QSvgRenderer& drawingFor(int side) {
    static QPointer<QSvgRenderer> small;
    static QPointer<QSvgRenderer> large;
    QPointer<QSvgRenderer>& drawing = side <= SmallDrawingUpTo ? small : large;
    if (drawing.isNull()) {
        drawing =
            new QSvgRenderer(QString::fromLatin1(side <= SmallDrawingUpTo ? SmallDrawing : LargeDrawing),
                             QCoreApplication::instance());
    }
    return *drawing;
}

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
    static QPixmap render(int side) {
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        drawingFor(side).render(&painter);
        return picture;
    }
};

} // namespace

QIcon ProgramIcon() {
    ensureDeskResources();
    return QIcon(new ProgramIconEngine);
}

} // namespace widgets
