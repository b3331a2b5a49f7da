#pragma once

#include "shell/StatusNotifierObject.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusServiceWatcher;

namespace shell {

// The program's item in a StatusNotifierItem panel (Plasma, LXQt, Xfce, Budgie, GNOME with the
// AppIndicator extension, the Wayland panels), which know no XEmbed tray. Its object is on the session bus
// for as long as it lives; it is registered with the watcher whenever one is there with a host, so a panel
// that starts later, or restarts, shows it again.
class StatusNotifierItem : public QObject {
    Q_OBJECT

public:
    static constexpr char kWatcherService[] = "org.kde.StatusNotifierWatcher";
    static constexpr char kWatcherPath[] = "/StatusNotifierWatcher";

    // `object` is put on `bus` under a name of this process's own. Nothing here waits on the bus: the name,
    // the question for a host and the registration are answered later, from the event loop.
    StatusNotifierItem(const QDBusConnection& bus, StatusNotifierObject* object, QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    // Whether a panel shows the item: a watcher with a host took its registration.
    bool shown() const { return shown_; }
    StatusNotifierObject* object() const { return object_; }

signals:
    void shownChanged(bool shown);
    // The first answer to whether a watcher with a host is on the bus.
    void hostKnown(bool host);

private slots:
    // Named as a slot: the watcher's own signals reach it through QDBusConnection::connect, which takes
    // only a slot's signature.
    void Register();

private:
    void SetShown(bool shown);

    QDBusConnection bus_;
    StatusNotifierObject* object_;
    QString serviceName_;
    QDBusServiceWatcher* watcher_;
    bool named_ = false; // the bus gave the item its name: until then no watcher could reach it
    bool hostKnown_ = false;
    bool shown_ = false;
};

} // namespace shell
