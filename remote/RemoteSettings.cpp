/*
 * Translates between the stored settings text and the remote's own values: the switch, the
 * listening address, the port and the paired devices. Reading has no failure result: an unusable
 * address or port leaves the default in place, and an unusable device line is skipped. Writing
 * hands the text to the settings object and returns its success or failure to the caller.
 */
#include "remote/RemoteSettings.h"

#include "platform/Settings.h"

namespace remote {

namespace {

using platform::Setting;

constexpr int kHashLength = 64;

} // namespace

RemoteSettings RemoteSettings::Read(const platform::Settings& stored) {
    RemoteSettings settings;
    settings.enabled = stored.Number(Setting::RemoteEnabled) == 1;
    const QString address = QString::fromStdString(stored.Text(Setting::RemoteAddress));
    // The server judges the address when it listens; an empty one is this computer's.
    if (!address.trimmed().isEmpty()) {
        settings.address = address.trimmed();
    }
    const int port = stored.Number(Setting::RemotePort);
    // Checked before the cast, which would wrap: 70000 would become port 4464. Out of range, the
    // default port stays.
    if (port > 0 && port <= 65535) {
        settings.port = quint16(port);
    }
    return settings;
}

bool RemoteSettings::WriteEnabled(platform::Settings& stored, bool enabled) {
    return stored.Set(Setting::RemoteEnabled, enabled ? "1" : "0");
}

bool RemoteSettings::WriteAddress(platform::Settings& stored, const QString& address) {
    return stored.Set(Setting::RemoteAddress, address.toStdString());
}

// A device's line: "<hash> <last seen, ISO 8601 UTC> <name>".
QList<Device> ReadDevices(const platform::Settings& stored) {
    QList<Device> devices;
    for (const auto& [id, value] : stored.List(Setting::RemoteDevices)) {
        const QString line = QString::fromStdString(value);
        const QStringList parts = line.split(QLatin1Char(' '));
        // A name may hold spaces: one of three words gives five parts, and everything from the
        // third on is joined again.
        if (parts.size() < 3 || parts[0].size() != kHashLength) {
            continue;
        }
        devices.append({QString::fromStdString(id), parts.mid(2).join(QLatin1Char(' ')), parts[0].toLatin1(),
                        QDateTime::fromString(parts[1], Qt::ISODate)});
    }
    return devices;
}

bool WriteDevices(platform::Settings& stored, const QList<Device>& devices) {
    platform::Settings::Entries entries;
    for (const Device& device : devices) {
        // The hash and the ISO time hold no spaces, so the first two spaces delimit the fields for
        // ReadDevices.
        const QString line = QString::fromLatin1(device.tokenHash) + QLatin1Char(' ') +
                             device.lastSeen.toUTC().toString(Qt::ISODate) + QLatin1Char(' ') + device.name;
        entries.emplace_back(device.id.toStdString(), line.toStdString());
    }
    return stored.ReplaceList(Setting::RemoteDevices, entries);
}

} // namespace remote
