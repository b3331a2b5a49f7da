#include "shell/SessionBus.h"

#include <QFileInfo>
#include <QString>

namespace shell {

bool SessionBusExists() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

QDBusConnection SessionBus() {
    if (!SessionBusExists()) {
        return QDBusConnection(QStringLiteral("orvalo-no-session-bus"));
    }
    return QDBusConnection::sessionBus();
}

} // namespace shell
