#include "app/RunningDesk.h"

#include "app/LineSocket.h"
#include "app/SingleDesk.h"
#include "platform/RuntimeFolder.h"
#include "shell/SessionBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <algorithm>

namespace app::RunningDesk {
namespace {

// A desk that does not answer within this is taken for none: a start never hangs on a desk that hangs.
constexpr int kAnswerTimeoutMs = 5000;
// A script's whole wait for its turn: enough for a queue of scripts and a login's restore before them.
constexpr int kTurnTimeoutMs = 30000;
// A run that ends by itself is busy only a moment: the lock is tried often, and the desk that holds it is
// asked less often what it is, so that a queue of scripts does not hold it up with its questions.
constexpr int kTurnPollMs = 20;
constexpr int kTurnLookMs = 250;
constexpr int kTurnAnswerMs = 1000;

bool DeskOnBus() {
    const QDBusConnectionInterface* bus = shell::SessionBus().interface();
    return bus != nullptr && bus->isServiceRegistered(QLatin1String(SingleDesk::kServiceName)).value();
}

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

Turn WaitForTurn(SingleDesk& singleDesk) {
    const QDeadlineTimer turn(kTurnTimeoutMs);
    QDeadlineTimer nextLook(0);
    for (;;) {
        if (singleDesk.Claim()) {
            return Turn::Own;
        }
        if (nextLook.hasExpired()) {
            const std::optional<QString> answer =
                AskLine(SocketPath(), QLatin1String(kTurn),
                        QDeadlineTimer(std::clamp<qint64>(turn.remainingTime(), 0, kTurnAnswerMs)));
            if (answer != QLatin1String(kWait)) {
                const bool bus = shell::SessionBusExists() && shell::SessionBus().isConnected();
                if (bus && DeskOnBus()) {
                    return Turn::Desk;
                }
                // A desk that stays and has no bus will never be on one.
                if (answer && !bus) {
                    return Turn::Unreachable;
                }
            }
            nextLook = QDeadlineTimer(kTurnLookMs);
        }
        if (turn.hasExpired()) {
            return Turn::Unreachable;
        }
        QThread::msleep(kTurnPollMs);
    }
}

bool WaitWhileARunEnds(SingleDesk& singleDesk) {
    const QDeadlineTimer turn(kTurnTimeoutMs);
    QDeadlineTimer nextLook(0);
    for (;;) {
        if (singleDesk.Claim()) {
            return true;
        }
        if (nextLook.hasExpired()) {
            const std::optional<QString> answer =
                AskLine(SocketPath(), QLatin1String(kTurn),
                        QDeadlineTimer(std::clamp<qint64>(turn.remainingTime(), 0, kTurnAnswerMs)));
            if (answer && *answer != QLatin1String(kWait)) {
                return false;
            }
            nextLook = QDeadlineTimer(kTurnLookMs);
        }
        if (turn.hasExpired()) {
            return false;
        }
        QThread::msleep(kTurnPollMs);
    }
}

} // namespace app::RunningDesk
