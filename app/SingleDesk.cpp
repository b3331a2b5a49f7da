#include "app/SingleDesk.h"

#include "shell/SessionBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QLockFile>
#include <QStandardPaths>

namespace app {
namespace {

constexpr int kShowTimeoutMs = 5000;

} // namespace

SingleDesk::SingleDesk(QObject* parent) : QObject(parent) {}

SingleDesk::~SingleDesk() = default;

bool SingleDesk::Claim() {
    if (shell::SessionBusExists()) {
        QDBusConnection bus = shell::SessionBus();
        if (bus.isConnected()) {
            const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
                bus.interface()->registerService(QLatin1String(kServiceName),
                                                 QDBusConnectionInterface::DontQueueService,
                                                 QDBusConnectionInterface::DontAllowReplacement);
            if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
                return false;
            }
            // The desk's interfaces are adaptors of this object (app/DeskBus.h), Show among them.
            bus.registerObject(QLatin1String(kPath), this, QDBusConnection::ExportAdaptors);
            return true;
        }
    }
    lock_ = std::make_unique<QLockFile>(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                                        QStringLiteral("/orvalo.lock"));
    // No age makes a lock stale, only a holder that is gone.
    lock_->setStaleLockTime(0);
    return lock_->tryLock(0);
}

void SingleDesk::ShowRunningDesk() {
    if (!shell::SessionBusExists()) {
        return;
    }
    const QDBusMessage show =
        QDBusMessage::createMethodCall(QLatin1String(kServiceName), QLatin1String(kPath),
                                       QStringLiteral("org.example.orvalo.Desk"), QStringLiteral("Show"));
    shell::SessionBus().call(show, QDBus::Block, kShowTimeoutMs);
}

void SingleDesk::Show() {
    emit showRequested();
}

} // namespace app
