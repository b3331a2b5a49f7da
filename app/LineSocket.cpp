#include "app/LineSocket.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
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

// A start writes its line as soon as it is connected and reads the answer at once; a peer that takes
// longer than this over a request, or over taking its answer, is not a start of ours and is hung up on.
constexpr int kPatienceMs = 2000;
// At most this many peers at once: each holds a descriptor, and the desk needs its own for its files.
constexpr std::size_t kMostPeers = 16;
// After a failed accept (no descriptor left), the server listens again after this pause instead of
// being woken again at once by the same waiting connection.
constexpr int kAcceptPauseMs = 250;

} // namespace

// One connected peer: reads its request lines and answers each in turn, never waiting for it. While an
// answer has not all gone out, the peer's next lines wait unread, so a peer that writes and never reads
// costs the desk one answer's bytes and its patience, no more.
class LineServer::Peer : public QObject {
public:
    Peer(int socket, LineServer& server)
        : QObject(&server), server_(server), socket_(socket), readable_(socket, QSocketNotifier::Read, this),
          writable_(socket, QSocketNotifier::Write, this) {
        writable_.setEnabled(false);
        patience_.setSingleShot(true);
        patience_.start(kPatienceMs);
        connect(&readable_, &QSocketNotifier::activated, this, &Peer::Read);
        connect(&writable_, &QSocketNotifier::activated, this, &Peer::Writable);
        connect(&patience_, &QTimer::timeout, this, &Peer::End);
    }
    ~Peer() override { ::close(socket_); }

    // Since when this peer has had nothing answered.
    const QElapsedTimer& Waiting() const { return waiting_; }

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
        AnswerLines();
    }

    void End() {
        if (ended_) {
            return;
        }
        ended_ = true;
        readable_.setEnabled(false);
        writable_.setEnabled(false);
        patience_.stop();
        server_.Ended(this);
        deleteLater();
    }

private:
    void AnswerLines() {
        qsizetype newline;
        while (!ended_ && outgoing_.isEmpty() && (newline = pending_.indexOf('\n')) >= 0) {
            const QString request = QString::fromUtf8(pending_.left(newline)).trimmed();
            pending_.remove(0, newline + 1);
            outgoing_ = server_.answer_(request).toUtf8() + '\n';
            if (!Send()) {
                return;
            }
        }
        if (!ended_ && pending_.size() > kLongestLine) {
            End();
        }
    }

    void Writable() {
        if (Send()) {
            AnswerLines();
        }
    }

    // Sends what the socket takes now; true when the whole answer is gone.
    bool Send() {
        while (!outgoing_.isEmpty()) {
            const ssize_t written = ::send(socket_, outgoing_.constData(), std::size_t(outgoing_.size()),
                                           MSG_NOSIGNAL | MSG_DONTWAIT);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written < 0 && errno == EAGAIN) {
                // The rest goes when the peer has read some; its next request waits until then.
                readable_.setEnabled(false);
                writable_.setEnabled(true);
                return false;
            }
            if (written <= 0) {
                End();
                return false;
            }
            outgoing_.remove(0, written);
        }
        writable_.setEnabled(false);
        readable_.setEnabled(true);
        waiting_.start();
        patience_.start(kPatienceMs);
        return true;
    }

    LineServer& server_;
    int socket_;
    QSocketNotifier readable_;
    QSocketNotifier writable_;
    QTimer patience_;
    QElapsedTimer waiting_ = Started();
    QByteArray pending_;
    QByteArray outgoing_;
    bool ended_ = false;

    static QElapsedTimer Started() {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }
};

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
    incoming_ = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
    connect(incoming_, &QSocketNotifier::activated, this, &LineServer::AcceptAll);
    return true;
}

void LineServer::AcceptAll() {
    for (;;) {
        const int socket = ::accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            if (errno != EAGAIN) {
                // No descriptor (or memory) left: the connection stays queued, and would wake the server
                // again at once; it is taken after a pause, when some may have been freed.
                incoming_->setEnabled(false);
                QTimer::singleShot(kAcceptPauseMs, this, [this] { incoming_->setEnabled(true); });
            }
            return;
        }
        if (peers_.size() >= kMostPeers) {
            // The peer that has waited longest for an answer makes room: a start that wrote its line is
            // answered when it is read below, long before it would be the longest waiting.
            const auto oldest = std::min_element(peers_.begin(), peers_.end(), [](Peer* a, Peer* b) {
                return a->Waiting().elapsed() > b->Waiting().elapsed();
            });
            (*oldest)->End();
        }
        auto* peer = new Peer(socket, *this);
        peers_.push_back(peer);
        // What a start wrote before it was taken is answered now, before the next connection can push it out.
        peer->Read();
    }
}

void LineServer::Ended(Peer* peer) {
    peers_.erase(std::remove(peers_.begin(), peers_.end(), peer), peers_.end());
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
