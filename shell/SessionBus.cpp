#include "shell/SessionBus.h"

#include <QFileInfo>
#include <QString>

namespace shell {
namespace {

constexpr char kAddressVariable[] = "DBUS_SESSION_BUS_ADDRESS";
// An address of a transport the bus library does not know: asking for the session bus then fails at once,
// where an empty or missing address would have it autolaunch a daemon.
constexpr char kNoBusAddress[] = "disabled:";

bool SessionBusInEnvironment() {
    const QByteArray address = qgetenv(kAddressVariable);
    if (!address.isEmpty()) {
        return address != kNoBusAddress;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

bool SessionBusExists() {
    return SessionBusInEnvironment();
}

QDBusConnection SessionBus() {
    if (!SessionBusExists()) {
        return QDBusConnection(QStringLiteral("orvalo-no-session-bus"));
    }
    return QDBusConnection::sessionBus();
}

void NeverLaunchASessionBus() {
    if (!SessionBusInEnvironment()) {
        qputenv(kAddressVariable, kNoBusAddress);
    }
}

} // namespace shell
