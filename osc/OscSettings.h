#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {
class Settings;
}

// OSC's part of Orvalo.INI, in the remote's section: [Remote] Osc=0|1 (off by default), OscPort=, the
// address the remotes listen on (Address=, this computer only unless the user chose a network address), and
// OscAllowed=, the senders from other computers that are heard, separated by blanks.
namespace osc {

inline constexpr char kDefaultAddress[] = "127.0.0.1";
inline constexpr std::uint16_t kDefaultPort = 8471;

struct OscSettings {
    bool enabled = false;
    QString address = QLatin1String(kDefaultAddress);
    std::uint16_t port = kDefaultPort;
    QStringList allowed;

    static OscSettings Read(const platform::Settings& stored);
    // Each writes its own key at once, keeping every other line of the file; false when it could not.
    static bool WriteEnabled(platform::Settings& stored, bool enabled);
    static bool WriteAllowed(platform::Settings& stored, const QStringList& allowed);
};

} // namespace osc
