#pragma once

#include "remote/ChangeStream.h"
#include "remote/DeskRemote.h"
#include "remote/RemoteSettings.h"

#include <QLibrary>
#include <QObject>
#include <memory>

namespace desk {
class ControlChanges;
class Desk;
} // namespace desk

namespace remote {

// The desk's web remote: off unless the user turned it on. On, it loads the server's module (the network
// libraries come with it, never before) and listens on the chosen address only; off, the server is gone
// and nothing listens. The settings and the paired devices live in Orvalo.INI and are written as they
// change.
class RemoteControl : public QObject {
    Q_OBJECT

public:
    // `stored` is the desk's settings object, which outlives the remote's use of it.
    RemoteControl(desk::Desk& desk, const desk::ControlChanges& changes, platform::Settings& stored,
                  QString language, QObject* parent = nullptr);
    ~RemoteControl() override;

    const ChangeStream& Changes() const { return stream_; }
    const RemoteSettings& Settings() const { return settings_; }
    bool Running() const { return server_ != nullptr; }

    // At start, once the desk is on screen: listens when the settings say so.
    void StartIfEnabled();
    // Turns the remote on or off and stores it; empty when done, else why (the setting is stored either way).
    QString SetEnabled(bool on);
    // Where to listen, stored; a running remote moves there. Empty when done, else why.
    QString SetAddress(const QString& address);
    // The page's address, http://ADDRESS:PORT/; empty while off.
    QString PageAddress() const;
    // The page's address with a fresh one-time pairing code; empty while off.
    QString PairingLink();
    // The last link as a QR code; width 0 while off or before a link.
    QrMatrix LastLinkQrCode() const;
    // The code of the last link, for typing by hand.
    const QString& LastCode() const { return lastCode_; }

    QList<Device> Devices() const;
    // Takes a device's pairing away (every device's for an empty id); its connections close at once.
    void Revoke(const QString& id);

signals:
    void stateChanged();
    void devicesChanged();

private:
    QString Start();
    void Stop();
    void StoreDevices(const QList<Device>& devices);

    platform::Settings& stored_;
    RemoteSettings settings_;
    ChangeStream stream_;
    DeskRemote access_;
    QLibrary module_;
    std::unique_ptr<Server> server_;
    QString lastCode_;
    QString lastLink_;
};

} // namespace remote
