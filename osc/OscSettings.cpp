#include "osc/OscSettings.h"

#include "platform/Settings.h"

namespace osc {

using platform::Setting;

OscSettings OscSettings::Read(const platform::Settings& stored) {
    OscSettings settings;
    settings.enabled = stored.Number(Setting::OscEnabled) == 1;
    const QString address = QString::fromStdString(stored.Text(Setting::RemoteAddress)).trimmed();
    if (!address.isEmpty()) {
        settings.address = address;
    }
    const int port = stored.Number(Setting::OscPort);
    if (port > 0 && port <= 65535) {
        settings.port = std::uint16_t(port);
    }
    settings.allowed =
        QString::fromStdString(stored.Text(Setting::OscAllowed)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return settings;
}

bool OscSettings::WriteEnabled(platform::Settings& stored, bool enabled) {
    return stored.Set(Setting::OscEnabled, enabled ? "1" : "0");
}

bool OscSettings::WriteAllowed(platform::Settings& stored, const QStringList& allowed) {
    return stored.Set(Setting::OscAllowed, allowed.join(QLatin1Char(' ')).toStdString());
}

} // namespace osc
