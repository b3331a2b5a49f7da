#include "shell/StatusNotifierObject.h"

#include <QDBusMetaType>
#include <QImage>
#include <QtEndian>

namespace shell {

QDBusArgument& operator<<(QDBusArgument& argument, const ItemPixmap& pixmap) {
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.argb;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ItemPixmap& pixmap) {
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.argb;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const ItemToolTip& toolTip) {
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.pixmaps << toolTip.title << toolTip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ItemToolTip& toolTip) {
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.pixmaps >> toolTip.title >> toolTip.text;
    argument.endStructure();
    return argument;
}

ItemPixmaps PixmapsOf(const QIcon& icon, const QList<int>& sizes) {
    ItemPixmaps pixmaps;
    for (const int size : sizes) {
        const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        ItemPixmap pixmap{image.width(), image.height(), QByteArray()};
        pixmap.argb.resize(qsizetype(image.width()) * image.height() * 4);
        auto* out = reinterpret_cast<quint32*>(pixmap.argb.data());
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                *out++ = qToBigEndian(row[x]);
            }
        }
        pixmaps.append(pixmap);
    }
    return pixmaps;
}

StatusNotifierObject::StatusNotifierObject(const QString& iconName, const ItemPixmaps& pixmaps,
                                           QObject* parent)
    : QObject(parent), iconName_(iconName), pixmaps_(pixmaps), toolTipTitle_(Title()) {}

void StatusNotifierObject::RegisterTypes() {
    qDBusRegisterMetaType<ItemPixmap>();
    qDBusRegisterMetaType<ItemPixmaps>();
    qDBusRegisterMetaType<ItemToolTip>();
}

ItemToolTip StatusNotifierObject::ToolTip() const {
    return {iconName_, pixmaps_, toolTipTitle_, QString()};
}

void StatusNotifierObject::setToolTipTitle(const QString& title) {
    if (title == toolTipTitle_) {
        return;
    }
    toolTipTitle_ = title;
    emit NewToolTip();
}

void StatusNotifierObject::Activate(int, int) {
    emit activated();
}

void StatusNotifierObject::SecondaryActivate(int, int) {
    emit secondaryActivated();
}

void StatusNotifierObject::Scroll(int delta, const QString& orientation) {
    if (orientation.compare(QLatin1String("vertical"), Qt::CaseInsensitive) == 0) {
        emit scrolled(delta);
    }
}

void StatusNotifierObject::ContextMenu(int, int) {}

} // namespace shell
