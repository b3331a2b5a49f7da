#pragma once

#include "remote/RemoteContract.h"
#include "remote/server/Pairing.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocketServer>
#include <vector>

class QTcpSocket;
class QWebSocket;

namespace remote {

// The web remote's one server and everything it listens on: the page over HTTP and the WebSocket at /desk,
// on one address and port. A request is judged on its head before anything else: its Host must name this
// server (no rebound DNS name), a handshake's Origin must be the page's own, and only then is a WebSocket
// handed to Qt's server. A client sees nothing of the desk until it gave a valid pairing code or token.
// Every peer is capped in size, number and time, and nothing a peer sends waits on the desk or the desk on
// it.
class DeskServer : public QObject, public Server {
    Q_OBJECT

public:
    static constexpr int kMaxConnections = 16;
    static constexpr int kMaxMessageBytes = 64 * 1024;
    static constexpr int kUnpairedMs = 10 * 1000;
    static constexpr int kPingMs = 10 * 1000;
    static constexpr int kMaxDevices = 64;
    static constexpr int kMaxDeviceName = 64;

    explicit DeskServer(DeskAccess& desk, QObject* parent = nullptr);
    ~DeskServer() override;

    bool Listen(const QString& address, quint16 port, QString& error) override;
    quint16 Port() const override;
    void SetDevices(const QList<Device>& devices) override;
    QString NewPairingCode() override;
    QrMatrix QrCode(const QString& text) const override;
    void Revoke(const QString& id) override;
    void Publish(const QJsonObject& changed) override;
    void PublishLabels(const QJsonObject& labels) override;

private:
    struct Peer {
        QString address;
        QString deviceId; // empty until paired
        QTimer* unpaired = nullptr;
        bool pongAwaited = false;
    };

    int OpenConnections();
    void Accept();
    void ReadHead(QTcpSocket* socket);
    void Refuse(QTcpSocket* socket, int status, const QByteArray& why);
    void Upgraded();
    void Received(QWebSocket* socket, const QString& message);
    void Authenticate(QWebSocket* socket, Peer& peer, const QJsonObject& message);
    void Paired(QWebSocket* socket, Peer& peer, const QString& deviceId);
    void SendState(QWebSocket* socket);
    void Send(QWebSocket* socket, const QJsonObject& message);
    void SendToPaired(const QJsonObject& message);
    void Drop(QWebSocket* socket);
    void Ping();
    void StoreDevices();

    DeskAccess& desk_;
    QTcpServer tcp_;
    QWebSocketServer webSockets_;
    QStringList ownHosts_;
    bool loopback_ = true;
    // A connection handed to the WebSocket server, its handshake under way, with what is left of its time to
    // pair, which counts from its acceptance.
    struct Upgrading {
        QPointer<QTcpSocket> socket;
        QDeadlineTimer pairBy;
    };
    QHash<QTcpSocket*, QTimer*> reading_; // sockets whose request head is on its way
    std::vector<Upgrading> upgrading_;
    QHash<QWebSocket*, Peer> peers_;
    Pairing pairing_;
    QList<Device> devices_;
    QTimer pingTimer_; // runs only while there are peers: no wakeups at idle
};

} // namespace remote
