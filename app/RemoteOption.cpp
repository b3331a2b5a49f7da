/*
 * Carries the web remote's options from the command line to the running desk or to the settings
 * file. RemoteRequest turns the first argument into a request line, RunRemoteOption sends it
 * through RunningDesk::Ask and prints the answer, and AnswerRemoteRequest is the desk's end of the
 * same exchange. When no answer comes, RunRemoteOption changes the stored settings itself, except
 * for a pairing link, which needs a desk.
 */
#include "app/RemoteOption.h"

#include "app/RunningDesk.h"
#include "platform/Settings.h"
#include "remote/RemoteControl.h"
#include "remote/RemoteSettings.h"
#include "snapshot/ProgramFiles.h"

#include <QCoreApplication>
#include <ostream>

namespace app {

namespace {

// Shared by both ends of the socket. The closing space belongs to the prefix, so what follows it
// is the bare word.
constexpr char kRequestPrefix[] = "remote ";
constexpr char kOn[] = "on";
constexpr char kOff[] = "off";
constexpr char kLink[] = "link";
constexpr char kForget[] = "forget";
// The desk's answers: "ok TEXT" when done, "refused REASON" when not.
constexpr char kOk[] = "ok ";
constexpr char kRefused[] = "refused ";

void Line(std::ostream& stream, const QString& text) {
    stream << text.toLocal8Bit().constData() << '\n';
}

} // namespace

QString RemoteUsage() {
    return QCoreApplication::translate(
        "app::RemoteOption", "\n"
                             "The web remote (see File > Remote Control...):\n"
                             "  --remote=on|off  turn the running desk's remote on or off, or store it\n"
                             "             for the next start\n"
                             "  --remote-link    print a one-time pairing link for one device\n"
                             "  --remote-forget  revoke every paired device\n");
}

std::optional<QString> RemoteRequest(const QStringList& arguments) {
    const QString first = arguments.value(1);
    const QString prefix = QLatin1String(kRequestPrefix);
    // The exact options are compared first, because --remote-link and --remote-forget also begin
    // with kRemoteOption and would otherwise end as a refused value below.
    if (first == QLatin1String("--remote-link")) {
        return prefix + QLatin1String(kLink);
    }
    if (first == QLatin1String("--remote-forget")) {
        return prefix + QLatin1String(kForget);
    }
    if (first == QLatin1String("--remote=on")) {
        return prefix + QLatin1String(kOn);
    }
    if (first == QLatin1String("--remote=off")) {
        return prefix + QLatin1String(kOff);
    }
    if (first.startsWith(QLatin1String(kRemoteOption))) {
        // Empty rather than nullopt: --remote=maybe or a bare --remote is meant for this option,
        // and RunRemoteOption answers it with the usage hint and status 2.
        return QString();
    }
    return std::nullopt;
}

int RunRemoteOption(const QString& request, const QString& iniPath, std::ostream& out, std::ostream& err) {
    if (request.isEmpty()) {
        Line(err, QCoreApplication::translate(
                      "app::RemoteOption",
                      "Orvalo: --remote takes on or off (or use --remote-link, --remote-forget)"));
        return 2;
    }
    // std::size counts the closing NUL, hence the 1 taken off: the prefix is 7 characters long,
    // and "remote link" leaves "link".
    const QString what = request.mid(qsizetype(std::size(kRequestPrefix)) - 1);
    // Once an answer has come, done or refused, the function returns without touching the settings
    // file, which is left to the desk.
    if (const std::optional<QString> answer = RunningDesk::Ask(request)) {
        if (answer->startsWith(QLatin1String(kOk))) {
            Line(out, answer->mid(qsizetype(std::size(kOk)) - 1));
            return 0;
        }
        Line(err, QStringLiteral("Orvalo: ") + answer->mid(qsizetype(std::size(kRefused)) - 1));
        // A link that the desk refuses gets the same status 1 as a link asked for when no desk
        // answers.
        return what == QLatin1String(kLink) ? 1 : 2;
    }
    // No desk runs: the setting waits in Orvalo.INI for the next start.
    if (what == QLatin1String(kLink)) {
        Line(err,
             QCoreApplication::translate("app::RemoteOption", "Orvalo: no desk runs with the remote on"));
        return 1;
    }
    platform::Settings stored(snapshot::LocalPath(iniPath));
    if (what == QLatin1String(kForget)) {
        // Revoking without a desk means storing an empty list of devices.
        if (!remote::WriteDevices(stored, {})) {
            Line(err,
                 QCoreApplication::translate("app::RemoteOption", "Orvalo: could not write %1").arg(iniPath));
            return 2;
        }
        Line(out, QCoreApplication::translate("app::RemoteOption", "every paired device is revoked"));
        return 0;
    }
    // Link and forget have returned above and RemoteRequest makes no other words, so what is not
    // on here is off.
    const bool on = what == QLatin1String(kOn);
    if (!remote::RemoteSettings::WriteEnabled(stored, on)) {
        Line(err,
             QCoreApplication::translate("app::RemoteOption", "Orvalo: could not write %1").arg(iniPath));
        return 2;
    }
    Line(out, on ? QCoreApplication::translate("app::RemoteOption", "the remote is on from the next start")
                 : QCoreApplication::translate("app::RemoteOption", "the remote is off"));
    return 0;
}

std::optional<QString> AnswerRemoteRequest(remote::RemoteControl& remote, const QString& request) {
    if (!request.startsWith(QLatin1String(kRequestPrefix))) {
        return std::nullopt;
    }
    const QString what = request.mid(qsizetype(std::size(kRequestPrefix)) - 1);
    const QString ok = QLatin1String(kOk);
    const QString refused = QLatin1String(kRefused);
    if (what == QLatin1String(kOn) || what == QLatin1String(kOff)) {
        const bool on = what == QLatin1String(kOn);
        // An empty text means the change was made; otherwise it is the reason, sent back behind
        // the word refused.
        const QString why = remote.SetEnabled(on);
        if (!why.isEmpty()) {
            return refused + why;
        }
        // The address is read after SetEnabled has succeeded, and only the text for on has a place
        // for it.
        return ok + (on ? QCoreApplication::translate("app::RemoteOption", "the remote is on at %1")
                              .arg(remote.PageAddress())
                        : QCoreApplication::translate("app::RemoteOption", "the remote is off"));
    }
    if (what == QLatin1String(kLink)) {
        const QString link = remote.PairingLink();
        // The link follows "ok " with nothing around it, so that --remote-link prints the link
        // alone and a script can take the line as it is.
        return link.isEmpty() ? refused + QCoreApplication::translate(
                                              "app::RemoteOption",
                                              "the desk's remote is off (orvalo --remote=on turns it on)")
                              : ok + link;
    }
    if (what == QLatin1String(kForget)) {
        remote.Revoke(QString());
        return ok + QCoreApplication::translate("app::RemoteOption", "every paired device is revoked");
    }
    // An unknown word after the prefix is treated like a request that is not the remote's at all.
    return std::nullopt;
}

} // namespace app
