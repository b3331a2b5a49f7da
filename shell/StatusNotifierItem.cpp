#include "shell/StatusNotifierItem.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace shell {
namespace {

constexpr char kWatcherInterface[] = "org.kde.StatusNotifierWatcher";

constexpr int kAskTimeoutMs = 1000;
// RequestName's flag and answer (the bus's own protocol): never wait in the queue for the name.
constexpr uint kDoNotQueue = 4;
constexpr uint kPrimaryOwner = 1;

QDBusMessage WatcherCall(const QString& method) {
    return QDBusMessage::createMethodCall(QLatin1String(StatusNotifierItem::kWatcherService),
                                          QLatin1String(StatusNotifierItem::kWatcherPath),
                                          QLatin1String(kWatcherInterface), method);
}

QDBusMessage AskForHost() {
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QLatin1String(StatusNotifierItem::kWatcherService), QLatin1String(StatusNotifierItem::kWatcherPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << QLatin1String(kWatcherInterface) << QStringLiteral("IsStatusNotifierHostRegistered");
    return ask;
}

bool SaysHost(const QDBusPendingReply<QDBusVariant>& reply) {
    return !reply.isError() && reply.value().variant().toBool();
}

} // namespace

StatusNotifierItem::StatusNotifierItem(const QDBusConnection& bus, StatusNotifierObject* object,
                                       QObject* parent)
    : QObject(parent), bus_(bus), object_(object),
      // The protocol's name for an item: the process and a number of its own items.
      serviceName_(QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid())),
      watcher_(new QDBusServiceWatcher(
          QLatin1String(kWatcherService), bus,
          QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration, this)) {
    object_->setParent(this);
    StatusNotifierObject::RegisterTypes();
    bus_.registerObject(QLatin1String(StatusNotifierObject::kPath), object_,
                        QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals |
                            QDBusConnection::ExportAllProperties);
    connect(watcher_, &QDBusServiceWatcher::serviceRegistered, this, &StatusNotifierItem::Register);
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this, [this] { SetShown(false); });
    // A panel that starts its host after the watcher, or stops it, says so through the watcher.
    bus_.connect(QLatin1String(kWatcherService), QLatin1String(kWatcherPath),
                 QLatin1String(kWatcherInterface), QStringLiteral("StatusNotifierHostRegistered"), this,
                 SLOT(Register()));
    bus_.connect(QLatin1String(kWatcherService), QLatin1String(kWatcherPath),
                 QLatin1String(kWatcherInterface), QStringLiteral("StatusNotifierHostUnregistered"), this,
                 SLOT(Register()));
    QDBusMessage requestName = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    requestName << serviceName_ << kDoNotQueue;
    auto* named = new QDBusPendingCallWatcher(bus_.asyncCall(requestName), this);
    connect(named, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<uint> reply = *call;
        named_ = !reply.isError() && reply.value() == kPrimaryOwner;
        Register();
    });
}

StatusNotifierItem::~StatusNotifierItem() {
    bus_.unregisterObject(QLatin1String(StatusNotifierObject::kPath));
    bus_.unregisterService(serviceName_);
}

void StatusNotifierItem::Register() {
    // Is a host there? Asked first, so that a watcher without one (no panel shows items) counts as none.
    auto* asked = new QDBusPendingCallWatcher(bus_.asyncCall(AskForHost(), kAskTimeoutMs), this);
    connect(asked, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const bool host = SaysHost(*call);
        if (!hostKnown_) {
            hostKnown_ = true;
            emit hostKnown(host);
        }
        // A name the bus did not give leaves nothing that a watcher could show.
        if (!host || !named_) {
            SetShown(false);
            return;
        }
        QDBusMessage registration = WatcherCall(QStringLiteral("RegisterStatusNotifierItem"));
        registration << serviceName_;
        auto* registered = new QDBusPendingCallWatcher(bus_.asyncCall(registration), this);
        connect(registered, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
            done->deleteLater();
            SetShown(!done->isError());
        });
    });
}

void StatusNotifierItem::SetShown(bool shown) {
    if (shown == shown_) {
        return;
    }
    shown_ = shown;
    emit shownChanged(shown);
}

} // namespace shell
