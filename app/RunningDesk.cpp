#include "app/RunningDesk.h"

#include "app/LineSocket.h"
#include "app/SingleDesk.h"
#include "platform/RuntimeFolder.h"
#include "shell/SessionBus.h"

#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFile>

namespace app::RunningDesk {
namespace {

// A desk that does not answer within this is taken for none: a start never hangs on a desk that hangs.
constexpr int kAnswerTimeoutMs = 5000;

QString InRuntimeFolder(const char* name) {
    std::string error;
    const std::string folder = platform::RuntimeFolder(error);
    return folder.empty() ? QString()
                          : QFile::decodeName(folder.c_str()) + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

QString SocketPath() {
    return InRuntimeFolder("orvalo.socket");
}

QString LockPath() {
    return InRuntimeFolder("orvalo.lock");
}

QString NoRuntimeFolderReason() {
    std::string error;
    return platform::RuntimeFolder(error).empty() ? QString::fromStdString(error) : QString();
}

std::optional<QString> Ask(const QString& request) {
    return AskLine(SocketPath(), request, QDeadlineTimer(kAnswerTimeoutMs));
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
