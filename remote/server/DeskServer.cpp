/*
 * Serves the remote's page and its WebSocket from one listening port, and decides who may speak to
 * the desk. A connection moves through three collections: reading_ while its request head arrives,
 * upgrading_ during the WebSocket handshake, and peers_ once Qt hands over the finished socket. A
 * peer must first send a pairing code or a token; until then it gets error replies only, and one
 * deadline set at acceptance covers all these steps. After pairing it receives the whole state,
 * then changes as they are published, and may send changes to the desk. The device list is kept
 * here and handed to the desk whenever pairing or revoking alters it.
 */
#include "remote/server/DeskServer.h"

#include "remote/server/HttpHead.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTcpSocket>
#include <QUuid>
#include <QWebSocket>
#include <memory>
#include <qrencode.h>

namespace remote {

namespace {

Q_LOGGING_CATEGORY(lcRemote, "orvalo.remote")

// The protocol's words.
constexpr char kPair[] = "pair";
constexpr char kDevice[] = "device";
constexpr char kToken[] = "token";
constexpr char kSet[] = "set";
constexpr char kError[] = "error";
constexpr char kDesk[] = "desk";
constexpr char kLabels[] = "labels";
constexpr char kNames[] = "names";
constexpr char kControls[] = "controls";
constexpr char kLanguage[] = "language";
constexpr char kChanged[] = "changed";

// The peer's address, an IPv4 peer of a dual-stack socket as IPv4.
QString PeerAddress(const QHostAddress& address) {
    // The result is the key under which Pairing counts wrong tries, so an IPv4 client must look
    // the same whether the socket reports it as IPv4 or mapped into IPv6.
    bool mapped = false;
    const QHostAddress v4(address.toIPv4Address(&mapped));
    return mapped ? v4.toString() : address.toString();
}

// A name a device gave itself, as the desk's list shows it: one line, not too long.
QString CleanName(const QString& name) {
    QString clean;
    for (const QChar c : name) {
        if (c.isPrint()) {
            clean.append(c);
        }
    }
    // Spaces are collapsed before the cut, so padding does not use up the length. A name with
    // nothing left becomes a question mark, so the desk's list has something to show.
    clean = clean.simplified().left(DeskServer::kMaxDeviceName);
    return clean.isEmpty() ? QStringLiteral("?") : clean;
}

} // namespace

DeskServer::DeskServer(DeskAccess& desk, QObject* parent)
    : QObject(parent), desk_(desk), webSockets_(QStringLiteral("Orvalo"), QWebSocketServer::NonSecureMode) {
    tcp_.setMaxPendingConnections(kMaxConnections);
    connect(&tcp_, &QTcpServer::newConnection, this, &DeskServer::Accept);
    webSockets_.setHandshakeTimeout(std::chrono::milliseconds(kUnpairedMs));
    connect(&webSockets_, &QWebSocketServer::newConnection, this, &DeskServer::Upgraded);
    pingTimer_.setInterval(kPingMs);
    connect(&pingTimer_, &QTimer::timeout, this, &DeskServer::Ping);
}

DeskServer::~DeskServer() {
    // The peers go with the server, without a word to it on their way out.
    const QList<QWebSocket*> sockets = peers_.keys();
    peers_.clear();
    for (QWebSocket* socket : sockets) {
        // An abort can emit disconnected at once. With the connections to this object cut and the
        // map already empty, Drop cannot run for a socket that is deleted here directly.
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

// On failure `error` says why and the server does not listen. The own host names and the loopback
// flag are set before the event loop can deliver a connection, and ReadHead and Authenticate rely
// on them.
bool DeskServer::Listen(const QString& address, quint16 port, QString& error) {
    const QHostAddress host(address);
    if (host.isNull()) {
        error = QStringLiteral("'%1' is no address").arg(address);
        return false;
    }
    if (!tcp_.listen(host, port)) {
        error = tcp_.errorString();
        return false;
    }
    loopback_ = host.isLoopback();
    // The port is asked of the socket rather than taken from the argument, so the names match the
    // port really bound, also when the system chose it.
    ownHosts_ = http::OwnHosts(address, tcp_.serverPort());
    qCDebug(lcRemote) << "listening on" << ownHosts_.value(0);
    return true;
}

quint16 DeskServer::Port() const {
    return tcp_.serverPort();
}

// Only replaces the list: it stores nothing and leaves open connections as they are.
void DeskServer::SetDevices(const QList<Device>& devices) {
    devices_ = devices;
}

QString DeskServer::NewPairingCode() {
    return pairing_.NewCode();
}

QrMatrix DeskServer::QrCode(const QString& text) const {
    // Version 0 lets the library pick the smallest symbol that fits. A null result, as for text
    // too long for a QR code, returns the matrix without modules. The pointer's deleter frees the
    // library's memory on each way out.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(text.toUtf8().constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    QrMatrix matrix;
    if (!code) {
        return matrix;
    }
    matrix.width = code->width;
    // The modules lie row by row in a square: a width of 21 gives 441 entries.
    matrix.modules.resize(qsizetype(code->width) * code->width);
    for (qsizetype i = 0; i < matrix.modules.size(); ++i) {
        // The lowest bit of each module is its colour.
        matrix.modules[i] = char(code->data[i] & 1);
    }
    return matrix;
}

int DeskServer::OpenConnections() {
    // A handshake that fails does not report back to this class; its entry merely ends up with a
    // null pointer. Such entries are cleared before counting, or they would use up places for
    // good.
    std::erase_if(upgrading_, [](const Upgrading& upgrading) { return upgrading.socket.isNull(); });
    return int(reading_.size() + upgrading_.size() + peers_.size());
}

void DeskServer::Accept() {
    while (QTcpSocket* socket = tcp_.nextPendingConnection()) {
        // The new socket is not in any collection yet, so with a limit of 16 the sixteenth is
        // still taken and the seventeenth is aborted.
        if (OpenConnections() >= kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // A head that has not arrived in time closes the connection.
        auto* timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, socket, &QTcpSocket::abort);
        timer->start(kUnpairedMs);
        // While the socket is in this map, the map's owner is responsible for it: the disconnected
        // handler below deletes it only if it is still listed. ReadHead takes it out and arranges
        // the deletion anew.
        reading_.insert(socket, timer);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { ReadHead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (reading_.remove(socket)) {
                socket->deleteLater();
            }
        });
        // Bytes may have come in before readyRead was connected, and no further signal would
        // announce them.
        if (socket->bytesAvailable() > 0) {
            ReadHead(socket);
        }
    }
}

void DeskServer::Refuse(QTcpSocket* socket, int status, const QByteArray& why) {
    // disconnectFromHost still sends what is waiting to be written, so the answer goes out before
    // the connection closes. An abort here would drop it.
    socket->write(http::Answer(status, "text/plain; charset=utf-8", why + '\n', true));
    socket->disconnectFromHost();
}

// Runs on each readyRead until the head is complete, then settles the connection once: refused,
// handed to the WebSocket server, or answered with a page file. Once the socket has left reading_,
// later calls return at once.
void DeskServer::ReadHead(QTcpSocket* socket) {
    if (!reading_.contains(socket)) {
        return;
    }
    // The head is looked at without taking it, so that a handshake reaches the WebSocket server whole.
    const QByteArray received = socket->peek(http::kMaxHeadBytes + 1);
    const qsizetype end = http::HeadEnd(received);
    if (end < 0 || end > http::kMaxHeadBytes) {
        if (received.size() > http::kMaxHeadBytes) {
            reading_.remove(socket);
            socket->disconnect(this);
            socket->readAll();
            Refuse(socket, 431, "Request head too large.");
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
        return;
    }
    QTimer* headTimer = reading_.take(socket);
    // The time left moves on to the pairing deadline instead of starting afresh: a head that took
    // three of the ten seconds leaves seven for handshake and pairing.
    const QDeadlineTimer pairBy(headTimer->remainingTime());
    delete headTimer;
    // This also removes the handler that deleted the socket on disconnect, so the next line has to
    // put a new one in place.
    socket->disconnect(this);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    const std::optional<http::Head> head = http::ParseHead(received.left(end));
    if (!head) {
        socket->readAll();
        Refuse(socket, 400, "Not an HTTP request.");
        return;
    }
    // The Host is checked before the path is looked at, so page files and handshakes are held to
    // the same rule.
    if (!http::IsOwnHost(ownHosts_, head->Field("host"))) {
        socket->readAll();
        Refuse(socket, 421, "Not this server's name.");
        return;
    }
    // An upgrade request for another path or with another method falls through and is answered
    // like a plain file request.
    if (head->AsksUpgrade() && head->Path() == http::kDeskPath && head->method == "GET") {
        if (!http::IsOwnOrigin(ownHosts_, head->Field("origin"), head->fields.contains("origin"))) {
            socket->readAll();
            Refuse(socket, 403, "Not the page's own origin.");
            return;
        }
        // Noted before the handover, so that Upgraded can find the entry and its deadline however
        // soon the handshake ends.
        upgrading_.push_back({socket, pairBy});
        webSockets_.handleConnection(socket);
        return;
    }
    // Anything sent after the head is dropped: a connection gets one answer and is then closed.
    socket->readAll();
    socket->write(http::AnswerFile(*head));
    socket->disconnectFromHost();
}

void DeskServer::Upgraded() {
    while (QWebSocket* socket = webSockets_.nextPendingConnection()) {
        socket->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
        socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
        Peer peer;
        peer.address = PeerAddress(socket->peerAddress());
        // Its handshake is over: the connection counts as a peer now, no longer as an upgrade, and has what
        // is left of its ten seconds to pair.
        QDeadlineTimer pairBy(kUnpairedMs);
        // Qt hands back a new QWebSocket, not the QTcpSocket it was given, so the two are matched
        // by the client's address and port. The same pass removes dead entries. If no entry
        // matches, the peer gets the full time.
        std::erase_if(upgrading_, [socket, &pairBy](const Upgrading& upgrading) {
            if (upgrading.socket.isNull()) {
                return true;
            }
            if (upgrading.socket->peerPort() != socket->peerPort() ||
                upgrading.socket->peerAddress() != socket->peerAddress()) {
                return false;
            }
            pairBy = upgrading.pairBy;
            return true;
        });
        peer.unpaired = new QTimer(socket);
        peer.unpaired->setSingleShot(true);
        connect(peer.unpaired, &QTimer::timeout, socket, [socket] {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("not paired in time"));
        });
        // If the deadline has already passed, the remaining time is 0 and the timer closes the
        // socket on the next turn of the event loop.
        peer.unpaired->start(std::chrono::milliseconds(pairBy.remainingTime()));
        peers_.insert(socket, peer);
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& message) { Received(socket, message); });
        connect(socket, &QWebSocket::binaryMessageReceived, socket, [socket] {
            socket->close(QWebSocketProtocol::CloseCodeDatatypeNotSupported, QStringLiteral("text only"));
        });
        connect(socket, &QWebSocket::pong, this, [this, socket] {
            if (auto found = peers_.find(socket); found != peers_.end()) {
                found->pongAwaited = false;
            }
        });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { Drop(socket); });
        if (!pingTimer_.isActive()) {
            pingTimer_.start();
        }
    }
}

void DeskServer::Drop(QWebSocket* socket) {
    // Only the call that takes the peer out schedules the deletion, so a second one does no harm.
    // It is deferred because Drop runs inside the socket's own signal.
    if (peers_.remove(socket)) {
        socket->deleteLater();
    }
    if (peers_.isEmpty()) {
        pingTimer_.stop();
    }
}

// A peer has one interval to answer: pinged at 10 seconds and still silent at 20, it is aborted.
// The flag is cleared by the pong handler set in Upgraded.
void DeskServer::Ping() {
    // Peers are dropped after the walk: an abort is a disconnect at once, which takes the peer out.
    QList<QWebSocket*> silent;
    for (auto peer = peers_.begin(); peer != peers_.end(); ++peer) {
        if (peer->pongAwaited) {
            // No answer since the last ping: the peer is gone without a word, or reads nothing of ours.
            silent.append(peer.key());
            continue;
        }
        peer->pongAwaited = true;
        peer.key()->ping();
    }
    for (QWebSocket* socket : silent) {
        socket->abort();
    }
}

void DeskServer::Received(QWebSocket* socket, const QString& text) {
    const auto found = peers_.find(socket);
    if (found == peers_.end()) {
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject()) {
        Send(socket, {{QLatin1String(kError), QStringLiteral("not a JSON object")}});
        // A peer that is not paired loses its connection over a malformed message; a paired one
        // only gets the error and may go on.
        if (found->deviceId.isEmpty()) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("not paired"));
        }
        return;
    }
    const QJsonObject message = document.object();
    if (found->deviceId.isEmpty()) {
        Authenticate(socket, *found, message);
        return;
    }
    const QJsonValue changes = message.value(QLatin1String(kSet));
    if (!changes.isObject()) {
        Send(socket,
             {{QLatin1String(kError), QStringLiteral("unknown message (only \"set\" after pairing)")}});
        return;
    }
    // An accepted change gets no reply from here; only a refusal is answered, with the desk's own
    // words.
    const QString refused = desk_.Set(changes.toObject());
    if (!refused.isEmpty()) {
        Send(socket, {{QLatin1String(kError), refused}});
    }
}

void DeskServer::Authenticate(QWebSocket* socket, Peer& peer, const QJsonObject& message) {
    const auto refuse = [&](const QString& why) {
        Send(socket, {{QLatin1String(kError), why}});
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, why);
    };
    // Asked first, so that during the wait even a right code or token is turned away and no code
    // is tried.
    if (const qint64 wait = pairing_.WaitOf(peer.address); wait > 0) {
        // Rounded up to whole seconds: 1 ms left reads as 1 s, 1500 ms as 2 s, and 0 is never
        // shown.
        refuse(QStringLiteral("too many wrong tries: wait %1 s").arg((wait + 999) / 1000));
        return;
    }
    if (message.contains(QLatin1String(kPair))) {
        if (!pairing_.TakeCode(message.value(QLatin1String(kPair)).toString())) {
            pairing_.Failed(peer.address, loopback_);
            refuse(QStringLiteral("wrong or used pairing code"));
            return;
        }
        if (devices_.size() >= kMaxDevices) {
            refuse(QStringLiteral("too many paired devices: revoke one first"));
            return;
        }
        // The token itself goes to the device alone; the list keeps just its hash. It is sent
        // before Paired sends the state, so the client has it first.
        const QString token = Pairing::NewToken();
        Device device{QUuid::createUuid().toString(QUuid::WithoutBraces),
                      CleanName(message.value(QLatin1String(kDevice)).toString()), Pairing::HashOf(token),
                      QDateTime::currentDateTimeUtc()};
        // Added before Paired is called, which looks the device up by its id and stores the list.
        devices_.append(device);
        Send(socket, {{QLatin1String(kToken), token}});
        Paired(socket, peer, device.id);
        return;
    }
    const QByteArray hash = Pairing::HashOf(message.value(QLatin1String(kToken)).toString());
    for (const Device& device : devices_) {
        // Without the isString test, a message with no token, or one that is not text, would be
        // compared by the hash of an empty string. Such a message counts as a wrong try.
        if (message.value(QLatin1String(kToken)).isString() && device.tokenHash == hash) {
            Paired(socket, peer, device.id);
            return;
        }
    }
    pairing_.Failed(peer.address, loopback_);
    refuse(QStringLiteral("unknown token: pair this device again"));
}

// Both ways in, code and token, end here. Setting the device id is what makes the peer count as
// paired for Received, SendToPaired and Revoke, and stopping the timer lifts the pairing deadline.
void DeskServer::Paired(QWebSocket* socket, Peer& peer, const QString& deviceId) {
    pairing_.Succeeded(peer.address);
    peer.deviceId = deviceId;
    peer.unpaired->stop();
    for (Device& device : devices_) {
        if (device.id == deviceId) {
            device.lastSeen = QDateTime::currentDateTimeUtc();
        }
    }
    StoreDevices();
    SendState(socket);
}

void DeskServer::SendState(QWebSocket* socket) {
    // The full picture a client starts from; Publish and PublishLabels later send their parts
    // under their own keys.
    Send(socket, {{QLatin1String(kDesk), desk_.Values()},
                  {QLatin1String(kLabels), desk_.Labels()},
                  {QLatin1String(kControls), desk_.Controls()},
                  {QLatin1String(kNames), desk_.Names()},
                  {QLatin1String(kLanguage), desk_.Language()}});
}

void DeskServer::Send(QWebSocket* socket, const QJsonObject& message) {
    socket->sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void DeskServer::SendToPaired(const QJsonObject& message) {
    const QString text = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
    QList<QWebSocket*> paired;
    for (auto peer = peers_.cbegin(); peer != peers_.cend(); ++peer) {
        if (!peer->deviceId.isEmpty()) {
            paired.append(peer.key());
        }
    }
    // Sent after the walk, so that a peer whose connection ends on the way takes nothing from under it.
    for (QWebSocket* socket : paired) {
        if (peers_.contains(socket)) {
            socket->sendTextMessage(text);
        }
    }
}

void DeskServer::Publish(const QJsonObject& changed) {
    SendToPaired({{QLatin1String(kChanged), changed}});
}

void DeskServer::PublishLabels(const QJsonObject& labels) {
    SendToPaired({{QLatin1String(kLabels), labels}});
}

void DeskServer::Revoke(const QString& id) {
    // The device leaves the list before its connections are closed, so its token no longer matches
    // if it reconnects at once. An empty id matches every device.
    devices_.removeIf([&id](const Device& device) { return id.isEmpty() || device.id == id; });
    QList<QWebSocket*> revoked;
    for (auto peer = peers_.begin(); peer != peers_.end(); ++peer) {
        if (!peer->deviceId.isEmpty() && (id.isEmpty() || peer->deviceId == id)) {
            // Unpaired at once: nothing it still sends while the connection closes is taken.
            peer->deviceId.clear();
            revoked.append(peer.key());
        }
    }
    // Closed after the walk, since a socket that disconnects is taken out of peers_ by Drop.
    for (QWebSocket* socket : revoked) {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("revoked"));
    }
    StoreDevices();
}

void DeskServer::StoreDevices() {
    desk_.DevicesChanged(devices_);
}

} // namespace remote
