#include "app/LineSocket.h"

#include <QFile>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace app {
namespace {

// A request is a word or two; a peer that sends more than this without a newline is not a start of ours.
constexpr qsizetype kLongestLine = 4096;

std::optional<sockaddr_un> AddressOf(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.isEmpty() || std::size_t(name.size()) >= sizeof(address.sun_path)) {
        return std::nullopt;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    return address;
}

// Writes all of `bytes`, waiting for room until `deadline`; a peer that went away is not a signal.
bool SendAll(int socket, const QByteArray& bytes, const QDeadlineTimer& deadline) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t written =
            ::send(socket, bytes.constData() + sent, std::size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (written > 0) {
            sent += written;
            continue;
        }
        if (written < 0 && errno == EINTR) {
            continue;
        }
        pollfd room{.fd = socket, .events = POLLOUT, .revents = 0};
        if (written < 0 && errno == EAGAIN && ::poll(&room, 1, int(deadline.remainingTime())) > 0) {
            continue;
        }
        return false;
    }
    return true;
}

// One connected start: reads its request lines and answers each; ends itself when the start hangs up.
class Peer : public QObject {
public:
    Peer(int socket, const LineServer::Answerer& answer, QObject* parent)
        : QObject(parent), socket_(socket), answer_(answer), readable_(socket, QSocketNotifier::Read, this) {
        connect(&readable_, &QSocketNotifier::activated, this, &Peer::Read);
    }
    ~Peer() override { ::close(socket_); }

private:
    void Read() {
        char chunk[512];
        const ssize_t got = ::recv(socket_, chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
            return;
        }
        if (got <= 0) {
            End();
            return;
        }
        pending_.append(chunk, got);
        qsizetype newline;
        while ((newline = pending_.indexOf('\n')) >= 0) {
            const QString request = QString::fromUtf8(pending_.left(newline)).trimmed();
            pending_.remove(0, newline + 1);
            // The answer is a few bytes to a start that waits for it; it is not kept waiting on a start that
            // stopped reading.
            if (!SendAll(socket_, answer_(request).toUtf8() + '\n', QDeadlineTimer(1000))) {
                End();
                return;
            }
        }
        if (pending_.size() > kLongestLine) {
            End();
        }
    }

    void End() {
        readable_.setEnabled(false);
        deleteLater();
    }

    int socket_;
    const LineServer::Answerer& answer_;
    QSocketNotifier readable_;
    QByteArray pending_;
};

} // namespace

LineServer::LineServer(Answerer answer, QObject* parent) : QObject(parent), answer_(std::move(answer)) {}

LineServer::~LineServer() {
    if (socket_ >= 0) {
        ::close(socket_);
    }
}

bool LineServer::Listen(const QString& path, QString& error) {
    const std::optional<sockaddr_un> address = AddressOf(path);
    if (!address) {
        error = QStringLiteral("the path is too long for a socket");
        return false;
    }
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    ::unlink(address->sun_path);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        ::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(socket, SOMAXCONN) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(socket);
        return false;
    }
    socket_ = socket;
    auto* incoming = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
    connect(incoming, &QSocketNotifier::activated, this, &LineServer::AcceptAll);
    return true;
}

void LineServer::AcceptAll() {
    int peer;
    while ((peer = ::accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
        new Peer(peer, answer_, this);
    }
}

std::optional<QString> AskLine(const QString& path, const QString& request, QDeadlineTimer deadline) {
    const std::optional<sockaddr_un> address = AddressOf(path);
    if (!address) {
        return std::nullopt;
    }
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return std::nullopt;
    }
    std::optional<QString> answer;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 &&
        SendAll(socket, request.toUtf8() + '\n', deadline)) {
        QByteArray received;
        pollfd readable{.fd = socket, .events = POLLIN, .revents = 0};
        while (!received.contains('\n') && received.size() <= kLongestLine &&
               ::poll(&readable, 1, int(deadline.remainingTime())) > 0) {
            char chunk[512];
            const ssize_t got = ::recv(socket, chunk, sizeof chunk, 0);
            if (got <= 0 && !(got < 0 && errno == EINTR)) {
                break;
            }
            received.append(chunk, std::max<ssize_t>(got, 0));
        }
        if (received.contains('\n')) {
            answer = QString::fromUtf8(received.left(received.indexOf('\n'))).trimmed();
        }
    }
    ::close(socket);
    return answer;
}

} // namespace app
