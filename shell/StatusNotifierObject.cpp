#include "shell/StatusNotifierObject.h"

#include <QBuffer>
#include <QDBusMetaType>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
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

bool WriteIconTheme(const QIcon& icon, const QString& name, const QList<int>& sizes, const QString& folder) {
    bool written = true;
    for (const int size : sizes) {
        const QString apps = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        icon.pixmap(size, size).toImage().save(&buffer, "PNG");
        const QString path = apps + QLatin1Char('/') + name + QStringLiteral(".png");
        QFile existing(path);
        if (existing.open(QIODevice::ReadOnly) && existing.readAll() == png) {
            continue;
        }
        // Whole or not at all: a panel may read the picture at any moment.
        QSaveFile file(path);
        written = QDir().mkpath(apps) && file.open(QIODevice::WriteOnly) && file.write(png) == png.size() &&
                  file.commit() && written;
    }
    return written;
}

StatusNotifierObject::StatusNotifierObject(const QString& iconName, const QString& iconThemePath,
                                           const ItemPixmaps& pixmaps, QObject* parent)
    : QObject(parent), iconName_(iconName), iconThemePath_(iconThemePath), pixmaps_(pixmaps),
      toolTipTitle_(Title()) {}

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
