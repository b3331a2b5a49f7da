#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <iosfwd>
#include <optional>

namespace remote {
class RemoteControl;
}

// The web remote from the command line: `--remote=on|off` (the running desk's, else stored for the next
// start), `--remote-link` (a fresh one-time pairing link from a desk whose remote is on) and
// `--remote-forget` (every paired device revoked; their connections close at once). Each prints one line;
// the status is 0, 1 for a link no desk can give, or 2 with the reason for an option it cannot take.
namespace app {

inline constexpr char kRemoteOption[] = "--remote";

// The options' lines of --help.
QString RemoteUsage();

// The request a first argument makes ("remote on", "remote off", "remote link", "remote forget" as the
// running desk reads them on its socket), an empty text for a value the option does not take, or nullopt
// when the first argument is no remote option.
std::optional<QString> RemoteRequest(const QStringList& arguments);

// Runs the request against the desk that runs, through its socket, else on Orvalo.INI at `iniPath`.
int RunRemoteOption(const QString& request, const QString& iniPath, std::ostream& out, std::ostream& err);

// The running desk's answer to a remote request of a later start; nullopt for a request that is none.
std::optional<QString> AnswerRemoteRequest(remote::RemoteControl& remote, const QString& request);

} // namespace app
