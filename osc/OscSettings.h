#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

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

    // `iniPath` in the file system's encoding.
    static OscSettings Read(const std::string& iniPath);
    // Each writes its own key at once, keeping every other line of the file; false when it could not.
    static bool WriteEnabled(const std::string& iniPath, bool enabled);
    static bool WriteAllowed(const std::string& iniPath, const QStringList& allowed);
};

} // namespace osc
