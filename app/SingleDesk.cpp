#include "app/SingleDesk.h"

#include "app/LineSocket.h"
#include "app/RunningDesk.h"
#include "shell/SessionBus.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QLoggingCategory>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace app {
namespace {

Q_LOGGING_CATEGORY(lcSingleDesk, "orvalo.singledesk")

// RequestName's flag and answer (the bus's own protocol): never wait in the queue for the name.
constexpr uint kDoNotQueue = 4;
constexpr uint kPrimaryOwner = 1;

} // namespace

SingleDesk::SingleDesk(QObject* parent) : QObject(parent) {}

SingleDesk::~SingleDesk() {
    if (lock_ >= 0) {
        ::close(lock_);
    }
}

bool SingleDesk::Claim() {
    // Without a lock this run is the desk: nothing shows that another one runs.
    const auto withoutLock = [](const QString& reason) {
        qCWarning(lcSingleDesk).noquote()
            << "no single-desk lock; later starts will not find this desk:" << reason;
        return true;
    };
    const QString lockPath = RunningDesk::LockPath();
    if (lockPath.isEmpty()) {
        return withoutLock(RunningDesk::NoRuntimeFolderReason());
    }
    // No link is followed: the runtime folder is the user's alone, and the lock a file of its own there.
    const int lock =
        ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock < 0) {
        return withoutLock(lockPath + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
    }
    int locked = 0;
    do {
        locked = ::flock(lock, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int reason = errno;
        ::close(lock);
        if (reason == EWOULDBLOCK) {
            return false;
        }
        return withoutLock(lockPath + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(reason)));
    }
    lock_ = lock;
    // The lock is ours, so a socket file there is a crashed desk's, which Listen replaces.
    const QString socketPath = RunningDesk::SocketPath();
    server_ = new LineServer([this](const QString& request) { return Answer(request); }, this);
    if (QString error; !server_->Listen(socketPath, error)) {
        // The desk still runs, and later starts still find the lock: they only cannot bring it forward.
        qCWarning(lcSingleDesk) << "cannot listen at" << socketPath << ":" << error;
    }
    return true;
}

QString SingleDesk::Answer(const QString& request) {
    if (request == QLatin1String(RunningDesk::kShow)) {
        Show();
        return QLatin1String(RunningDesk::kDone);
    }
    if (request == QLatin1String(RunningDesk::kTurn)) {
        return QLatin1String(endsByItself_ ? RunningDesk::kWait : RunningDesk::kDone);
    }
    if (more_) {
        if (const std::optional<QString> answer = more_(request)) {
            return *answer;
        }
    }
    return QLatin1String(RunningDesk::kUnknown);
}

void SingleDesk::ClaimBusName() {
    if (!shell::SessionBusExists()) {
        return;
    }
    QDBusConnection bus = shell::SessionBus();
    if (!bus.isConnected()) {
        return;
    }
    // The object is there before the name, so a caller that finds the name finds the desk behind it.
    bus.registerObject(QLatin1String(kPath), this, QDBusConnection::ExportAdaptors);
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    request << QLatin1String(kServiceName) << kDoNotQueue;
    auto* call = new QDBusPendingCallWatcher(bus.asyncCall(request), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher* answered) {
        answered->deleteLater();
        const QDBusPendingReply<uint> reply = *answered;
        if (reply.isError() || reply.value() != kPrimaryOwner) {
            // Another desk holds it only from another runtime folder on the same bus; this desk runs on
            // without the name, reached through its socket.
            qCWarning(lcSingleDesk) << "the session bus gave no name" << kServiceName << ":"
                                    << (reply.isError() ? reply.error().message() : QStringLiteral("taken"));
        }
    });
}

void SingleDesk::Show() {
    emit showRequested();
}

} // namespace app
