#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QIcon>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace shell {

// One picture of an item's icon as the panel takes it: width, height and ARGB32 pixels in network byte
// order, row after row.
struct ItemPixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;
};
using ItemPixmaps = QList<ItemPixmap>;

// The item's tooltip: an icon by name, the same as pictures, a title and a longer text.
struct ItemToolTip {
    QString iconName;
    ItemPixmaps pixmaps;
    QString title;
    QString text;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ItemPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, ItemPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const ItemToolTip& toolTip);
const QDBusArgument& operator>>(const QDBusArgument& argument, ItemToolTip& toolTip);

// The icon at each size it is drawn at, as an item carries it.
ItemPixmaps PixmapsOf(const QIcon& icon, const QList<int>& sizes);

// Writes the icon as a small icon theme of its own under `folder` (hicolor/NxN/apps/NAME.png at each size),
// for the item's IconThemePath: a panel whose theme lacks the icon (a build that was never installed) looks
// there by the icon's name, and some panels draw nothing else. A picture already there as it should be is
// left alone. Returns false when a picture could not be written.
bool WriteIconTheme(const QIcon& icon, const QString& name, const QList<int>& sizes, const QString& folder);

} // namespace shell

Q_DECLARE_METATYPE(shell::ItemPixmap)
Q_DECLARE_METATYPE(shell::ItemToolTip)

namespace shell {

// The object a panel talks to, at /StatusNotifierItem, interface org.kde.StatusNotifierItem (the
// freedesktop StatusNotifierItem protocol as KDE named it). Only what is marked scriptable is on the bus;
// the panel's requests come out as the plain signals below.
class StatusNotifierObject : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Id READ Id)
    Q_PROPERTY(QString Category READ Category)
    Q_PROPERTY(QString Title READ Title)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(int WindowId READ WindowId)
    Q_PROPERTY(QString IconName READ IconName)
    Q_PROPERTY(QString IconThemePath READ IconThemePath)
    Q_PROPERTY(shell::ItemPixmaps IconPixmap READ IconPixmap)
    // The item never overlays its icon, asks for attention nor animates; hosts ask all the same.
    Q_PROPERTY(QString OverlayIconName READ NoIconName)
    Q_PROPERTY(shell::ItemPixmaps OverlayIconPixmap READ NoPixmaps)
    Q_PROPERTY(QString AttentionIconName READ NoIconName)
    Q_PROPERTY(shell::ItemPixmaps AttentionIconPixmap READ NoPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ NoIconName)
    Q_PROPERTY(shell::ItemToolTip ToolTip READ ToolTip)
    Q_PROPERTY(bool ItemIsMenu READ ItemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ Menu)

public:
    static constexpr char kPath[] = "/StatusNotifierItem";

    // The icon goes out every way a panel may look for it: by its name in the installed theme, by the same
    // name in the theme folder `iconThemePath` (empty for none) where the installed theme lacks it, and as
    // pictures.
    StatusNotifierObject(const QString& iconName, const QString& iconThemePath, const ItemPixmaps& pixmaps,
                         QObject* parent = nullptr);

    // Registers the D-Bus types of the properties; before the first object is put on a bus.
    static void RegisterTypes();

    QString Id() const { return QStringLiteral("orvalo"); }
    QString Category() const { return QStringLiteral("Hardware"); }
    QString Title() const { return QStringLiteral("Orvalo"); }
    QString Status() const { return QStringLiteral("Active"); }
    int WindowId() const { return 0; }
    QString IconName() const { return iconName_; }
    QString IconThemePath() const { return iconThemePath_; }
    ItemPixmaps IconPixmap() const { return pixmaps_; }
    QString NoIconName() const { return QString(); }
    ItemPixmaps NoPixmaps() const { return ItemPixmaps(); }
    ItemToolTip ToolTip() const;
    bool ItemIsMenu() const { return false; }
    // The path by which KDE's hosts, which began the protocol, know an item without a menu: a click with
    // the right button then calls ContextMenu.
    QDBusObjectPath Menu() const { return QDBusObjectPath(QStringLiteral("/NO_DBUSMENU")); }

    // Tells the panel when it changes.
    void setToolTipTitle(const QString& title);

public slots:
    Q_SCRIPTABLE void Activate(int x, int y);
    Q_SCRIPTABLE void SecondaryActivate(int x, int y);
    Q_SCRIPTABLE void Scroll(int delta, const QString& orientation);
    // There is no menu: the program's commands are on the desk.
    Q_SCRIPTABLE void ContextMenu(int x, int y);

signals:
    Q_SCRIPTABLE void NewToolTip();
    Q_SCRIPTABLE void NewIcon();
    Q_SCRIPTABLE void NewTitle();
    Q_SCRIPTABLE void NewStatus(const QString& status);

    void activated();
    void secondaryActivated();
    void scrolled(int delta); // vertical scrolls only; up is positive

private:
    QString iconName_;
    QString iconThemePath_;
    ItemPixmaps pixmaps_;
    QString toolTipTitle_;
};

} // namespace shell
