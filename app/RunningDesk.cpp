#include "app/RunningDesk.h"

#include "app/SingleDesk.h"
#include "shell/SessionBus.h"

#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace app::RunningDesk {
namespace {

// A desk that does not answer within this is taken for none: a start never hangs on a desk that hangs.
constexpr int kAnswerTimeoutMs = 5000;

} // namespace

QString SocketPath() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/orvalo.socket");
}

std::optional<QString> Ask(const QString& request) {
    QLocalSocket socket;
    const QDeadlineTimer deadline(kAnswerTimeoutMs);
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(int(deadline.remainingTime()))) {
        return std::nullopt;
    }
    socket.write(request.toUtf8() + '\n');
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime()))) {
            return std::nullopt;
        }
    }
    return QString::fromUtf8(socket.readLine()).trimmed();
}

bool Show() {
    if (Ask(QLatin1String(kShow)) == QLatin1String(kDone)) {
        return true;
    }
    if (!shell::SessionBusExists()) {
        return false;
    }
    const QDBusMessage show = QDBusMessage::createMethodCall(
        QLatin1String(SingleDesk::kServiceName), QLatin1String(SingleDesk::kPath),
        QLatin1String(SingleDesk::kInterface), QStringLiteral("Show"));
    return shell::SessionBus().call(show, QDBus::Block, kAnswerTimeoutMs).type() ==
           QDBusMessage::ReplyMessage;
}

} // namespace app::RunningDesk
