#include "remote/RemoteSettings.h"

#include "platform/Profile.h"
#include "platform/SettingsFile.h"

namespace remote {

namespace {

using platform::ProfileDocument;
namespace keys = platform::settings;

constexpr int kAddressBuffer = 256;
constexpr int kHashLength = 64;

std::string Path(const QString& iniPath) {
    return iniPath.toStdString();
}

bool WriteKey(const QString& iniPath, const char* key, const std::string& value) {
    ProfileDocument document = ProfileDocument::Load(Path(iniPath));
    document.Set(keys::kRemote, key, value);
    return document.Save(Path(iniPath));
}

} // namespace

RemoteSettings RemoteSettings::Read(const QString& iniPath) {
    const ProfileDocument document = ProfileDocument::Load(Path(iniPath));
    RemoteSettings settings;
    settings.enabled = document.GetInt(keys::kRemote, keys::kEnabled, 0) == 1;
    const QString address = QString::fromStdString(
        document.GetString(keys::kRemote, keys::kAddress, kDefaultAddress, kAddressBuffer));
    // The server judges the address when it listens; an empty one is this computer's.
    if (!address.trimmed().isEmpty()) {
        settings.address = address.trimmed();
    }
    const int port = document.GetInt(keys::kRemote, keys::kPort, kDefaultPort);
    if (port > 0 && port <= 65535) {
        settings.port = quint16(port);
    }
    return settings;
}

bool RemoteSettings::WriteEnabled(const QString& iniPath, bool enabled) {
    return WriteKey(iniPath, keys::kEnabled, enabled ? "1" : "0");
}

bool RemoteSettings::WriteAddress(const QString& iniPath, const QString& address) {
    return WriteKey(iniPath, keys::kAddress, address.toStdString());
}

// A device's line: "<hash> <last seen, ISO 8601 UTC> <name>".
QList<Device> ReadDevices(const QString& iniPath) {
    const ProfileDocument document = ProfileDocument::Load(Path(iniPath));
    QList<Device> devices;
    for (const auto& [id, value] : document.Entries(keys::kRemoteDevices)) {
        const QString line = QString::fromStdString(value);
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() < 3 || parts[0].size() != kHashLength) {
            continue;
        }
        devices.append({QString::fromStdString(id), parts.mid(2).join(QLatin1Char(' ')), parts[0].toLatin1(),
                        QDateTime::fromString(parts[1], Qt::ISODate)});
    }
    return devices;
}

bool WriteDevices(const QString& iniPath, const QList<Device>& devices) {
    ProfileDocument document = ProfileDocument::Load(Path(iniPath));
    for (const auto& entry : document.Entries(keys::kRemoteDevices)) {
        document.Remove(keys::kRemoteDevices, entry.first);
    }
    for (const Device& device : devices) {
        const QString line = QString::fromLatin1(device.tokenHash) + QLatin1Char(' ') +
                             device.lastSeen.toUTC().toString(Qt::ISODate) + QLatin1Char(' ') + device.name;
        document.Set(keys::kRemoteDevices, device.id.toStdString(), line.toStdString());
    }
    return document.Save(Path(iniPath));
}

} // namespace remote
