#include "widgets/ProgramIcon.h"

#include "widgets/DeskResources.h"

#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace widgets {

namespace {

constexpr auto LargeDrawing = ":/orvalo/icons/orvalo.svg";
constexpr auto SmallDrawing = ":/orvalo/icons/orvalo-small.svg";
constexpr int SmallDrawingUpTo = 24;

// Renders the icon on demand, once per size: a start-up that draws every size up front pays for pictures
// nobody looks at.
class ProgramIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        Q_UNUSED(mode);
        Q_UNUSED(state);
        const int side = qMin(size.width(), size.height());
        if (side <= 0) {
            return QPixmap();
        }
        auto cached = rendered_.find(side);
        if (cached == rendered_.end()) {
            cached = rendered_.insert(side, Render(side));
        }
        return *cached;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    static QPixmap Render(int side) {
        QSvgRenderer drawing{QString::fromLatin1(side <= SmallDrawingUpTo ? SmallDrawing : LargeDrawing)};
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        drawing.render(&painter);
        return picture;
    }

    QMap<int, QPixmap> rendered_;
};

} // namespace

QIcon ProgramIcon() {
    ensureDeskResources();
    return QIcon(new ProgramIconEngine);
}

} // namespace widgets
