/*
 * Reads and writes the OSC keys in the remote's section of the INI file. Read begins with the
 * defaults of OscSettings and replaces only what the file gives in usable form; the writers share
 * WriteKey, which changes one key.
 */
#include "osc/OscSettings.h"

#include "platform/Profile.h"
#include "platform/SettingsFile.h"

namespace osc {
namespace {

namespace keys = platform::settings;
constexpr std::size_t kValueBuffer = 1024;

// Loads the file anew for each write, so that changes saved since the last Read are not
// overwritten with old values.
bool WriteKey(const std::string& iniPath, const char* key, const QString& value) {
    platform::ProfileDocument document = platform::ProfileDocument::Load(iniPath);
    document.Set(keys::kRemote, key, value.toStdString());
    return document.Save(iniPath);
}

} // namespace

OscSettings OscSettings::Read(const std::string& iniPath) {
    const platform::ProfileDocument document = platform::ProfileDocument::Load(iniPath);
    OscSettings settings;
    // Only 1 turns OSC on; a missing key or any other number leaves it off.
    settings.enabled = document.GetInt(keys::kRemote, keys::kOsc, 0) == 1;
    const QString address = QString::fromStdString(document.GetString(keys::kRemote, keys::kAddress,
                                                                      kDefaultAddress, kValueBuffer))
                                .trimmed();
    // A blank entry keeps the default. Whether the text is an address is found out only when
    // OscServer::Listen parses it.
    if (!address.isEmpty()) {
        settings.address = address;
    }
    const int port = document.GetInt(keys::kRemote, keys::kOscPort, kDefaultPort);
    // Checked before the cast, which would otherwise turn 70000 into port 4464. Out of range, the
    // default stays.
    if (port > 0 && port <= 65535) {
        settings.port = std::uint16_t(port);
    }
    settings.allowed =
        QString::fromStdString(document.GetString(keys::kRemote, keys::kOscAllowed, "", kValueBuffer))
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return settings;
}

bool OscSettings::WriteEnabled(const std::string& iniPath, bool enabled) {
    return WriteKey(iniPath, keys::kOsc, enabled ? QStringLiteral("1") : QStringLiteral("0"));
}

bool OscSettings::WriteAllowed(const std::string& iniPath, const QStringList& allowed) {
    // Joined with the blank that Read splits at, so the list comes back as it was.
    return WriteKey(iniPath, keys::kOscAllowed, allowed.join(QLatin1Char(' ')));
}

} // namespace osc
