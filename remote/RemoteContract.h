#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// What the desk and its web remote's server know of each other. The server lives in a module of its own
// (liborvalo-remote.so, with the network libraries), loaded only once the remote is turned on, so a desk
// whose remote is off never loads a network library. Everything here runs on the desk's one thread.
namespace remote {

// A paired device: the hash of its token (never the token itself), the name it gave and when it was last
// connected.
struct Device {
    QString id;
    QString name;
    QByteArray tokenHash; // SHA-256 of the token, hex
    QDateTime lastSeen;
};

// A QR code: `width` rows of `width` modules, each byte 1 for a dark module, 0 for a light one; width 0
// when the text does not fit.
struct QrMatrix {
    int width = 0;
    QByteArray modules;
    bool Dark(int x, int y) const { return modules.at(y * width + x) != 0; }
};

// The desk as the server sees it.
class DeskAccess {
public:
    // Every control in the desk's order, strips left to right, then the feature buttons, with its range:
    // [{"key": "Volume.Line", "low": 0, "high": 31}, ...].
    virtual QJsonArray Controls() const = 0;
    // Every control's value, {"Volume.Line": 24, ...}, in the units of `orvalo --set`.
    virtual QJsonObject Values() const = 0;
    // Each strip's name as the desk shows it, by the strip's key: {"Line": "Line", "Cd": "CD", ...}.
    virtual QJsonObject Labels() const = 0;
    // Each control's accessible name in the desk's language: {"Volume.Line": "Line level", ...}.
    virtual QJsonObject Names() const = 0;
    // The desk's language ("de"; empty for English), in which the page shows its own few words.
    virtual QString Language() const = 0;
    // Sets every control of `changes` ({KEY: VALUE}, a value a number or a text as `--set` takes it) as
    // one change of the desk; empty when done, else why, with nothing changed.
    virtual QString Set(const QJsonObject& changes) = 0;
    // The paired devices changed (a pairing, a connection, a revoke): the desk stores them.
    virtual void DevicesChanged(const QList<Device>& devices) = 0;

protected:
    ~DeskAccess() = default;
};

// The server: the page over HTTP and the WebSocket at /desk on one port.
class Server {
public:
    virtual ~Server() = default;
    // Starts listening; false with the reason when the address or port cannot be had.
    virtual bool Listen(const QString& address, quint16 port, QString& error) = 0;
    virtual quint16 Port() const = 0;
    // The devices paired before, as the desk stored them.
    virtual void SetDevices(const QList<Device>& devices) = 0;
    // A fresh code for one device, valid for five minutes.
    virtual QString NewPairingCode() = 0;
    // The text as a QR code, for a phone's camera.
    virtual QrMatrix QrCode(const QString& text) const = 0;
    // Takes a device's pairing away; its connections close at once. An empty id revokes every device.
    virtual void Revoke(const QString& id) = 0;
    // Tells every paired client what changed: {"Volume.Line": 20}.
    virtual void Publish(const QJsonObject& changed) = 0;
    // Tells every paired client the strips' names, after a rename or a snapshot.
    virtual void PublishLabels(const QJsonObject& labels) = 0;
};

// The module's one entry: a new server over the desk, which must outlive it.
using CreateServer = Server* (*)(DeskAccess* desk);
inline constexpr char kCreateServer[] = "orvalo_remote_create_server";
inline constexpr char kModuleName[] = "orvalo-remote";

} // namespace remote
