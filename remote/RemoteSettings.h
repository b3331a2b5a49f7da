#pragma once

#include "remote/RemoteContract.h"

#include <QList>
#include <QString>

namespace platform {
class Settings;
}

// The remote's part of Orvalo.INI: [Remote] Enabled=0|1, Address= (this computer only unless the user
// chose one of the machine's network addresses), Port=, and [RemoteDevices] with the paired devices, each
// stored with the hash of its token only.
namespace remote {

inline constexpr char kDefaultAddress[] = "127.0.0.1";
inline constexpr quint16 kDefaultPort = 8470;

struct RemoteSettings {
    bool enabled = false;
    QString address = QLatin1String(kDefaultAddress);
    quint16 port = kDefaultPort;

    static RemoteSettings Read(const platform::Settings& stored);
    // Each writes its own key at once, keeping every other line of the file; false when it could not.
    static bool WriteEnabled(platform::Settings& stored, bool enabled);
    static bool WriteAddress(platform::Settings& stored, const QString& address);
};

QList<Device> ReadDevices(const platform::Settings& stored);
bool WriteDevices(platform::Settings& stored, const QList<Device>& devices);

} // namespace remote
