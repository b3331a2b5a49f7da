#pragma once

#include <QString>
#include <QStringList>
#include <iosfwd>
#include <optional>

namespace console {
class DeskSession;
}

// `orvalo --osc=on|off` (or `--osc on|off`): OSC on or off, on the running desk through its socket (which
// also stores it for the next start), else stored in Orvalo.INI for the next start. One line: on standard
// output with status 0 when done, else on standard error with status 2.
namespace app {

inline constexpr char kOscOption[] = "--osc";

// The request of the first argument as the running desk reads it on its socket ("osc on", "osc off"), an
// empty text for a value the option does not take, or nullopt when the first argument is no --osc.
std::optional<QString> OscRequest(const QStringList& arguments);

// Runs the request on the running desk, else on the program folder's settings file.
int RunOscOption(const QString& request, std::ostream& out, std::ostream& err);

// The running desk's answer to a request of a later start: kDone, or why OSC does not listen; nullopt for a
// request that is none of OSC's.
std::optional<QString> AnswerOscRequest(console::DeskSession& session, const QString& request);

// The line of --help that names the option.
QString OscUsage();

} // namespace app
