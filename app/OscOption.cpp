/*
 * Turns the --osc option into a one-line request and carries it out on either side of the socket.
 * In a later start, OscRequest makes the text and RunOscOption sends it through RunningDesk::Ask
 * or, when no answer comes, stores the setting for the next start. In the running desk,
 * AnswerOscRequest applies the same text to the session. Both sides share kOn and kOff, so they
 * agree on the wording.
 */
#include "app/OscOption.h"

#include "app/OneLine.h"
#include "app/RunningDesk.h"
#include "console/DeskSession.h"
#include "osc/OscSettings.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <ostream>

namespace app {
namespace {

constexpr char kOn[] = "osc on";
constexpr char kOff[] = "osc off";

void Line(std::ostream& stream, const QString& text) {
    stream << "orvalo: " << OneLine(text).toLocal8Bit().constData() << '\n';
}

// QT_TRANSLATE_NOOP at the callers only marks a literal for the translation tools; the lookup
// happens here, so the context must be the same in both places.
QString Text(const char* text) {
    return QCoreApplication::translate("app::OscOption", text);
}

} // namespace

std::optional<QString> OscRequest(const QStringList& arguments) {
    const QString first = arguments.value(1);
    QString value;
    if (first == QLatin1String(kOscOption)) {
        value = arguments.value(2);
    } else if (first.startsWith(QLatin1String(kOscOption) + QLatin1Char('='))) {
        // std::size counts the closing NUL, 6 for the five characters of --osc, and so skips the
        // '=' as well: --osc=on gives on.
        value = first.mid(qsizetype(std::size(kOscOption)));
    } else {
        return std::nullopt;
    }
    if (value == QLatin1String("on")) {
        return QLatin1String(kOn);
    }
    if (value == QLatin1String("off")) {
        return QLatin1String(kOff);
    }
    return QString();
}

int RunOscOption(const QString& request, std::ostream& out, std::ostream& err) {
    if (request.isEmpty()) {
        Line(err, Text(QT_TRANSLATE_NOOP("app::OscOption", "--osc takes on or off")));
        return 2;
    }
    const bool on = request == QLatin1String(kOn);
    const QString done = on ? Text(QT_TRANSLATE_NOOP("app::OscOption", "OSC is on"))
                            : Text(QT_TRANSLATE_NOOP("app::OscOption", "OSC is off"));
    // An answer, even a refusal, ends the run here; the settings file is written only when none
    // came.
    if (const std::optional<QString> answer = RunningDesk::Ask(request)) {
        if (*answer == QLatin1String(RunningDesk::kDone)) {
            Line(out, done);
            return 0;
        }
        Line(err, *answer);
        return 2;
    }
    platform::Settings settings = platform::Settings::Program();
    if (!osc::OscSettings::WriteEnabled(settings, on)) {
        Line(err, Text(QT_TRANSLATE_NOOP("app::OscOption", "the settings file cannot be written")));
        return 2;
    }
    Line(out, on ? Text(QT_TRANSLATE_NOOP("app::OscOption", "OSC is on from the next start"))
                 : Text(QT_TRANSLATE_NOOP("app::OscOption", "OSC is off from the next start")));
    return 0;
}

std::optional<QString> AnswerOscRequest(console::DeskSession& session, const QString& request) {
    if (request != QLatin1String(kOn) && request != QLatin1String(kOff)) {
        return std::nullopt;
    }
    const QString error = session.Clients().SetOscEnabled(request == QLatin1String(kOn));
    // An empty error means success and goes back as kDone, which RunOscOption compares with.
    return error.isEmpty() ? QLatin1String(RunningDesk::kDone) : error;
}

QString OscUsage() {
    return Text(QT_TRANSLATE_NOOP("app::OscOption",
                                  "  --osc=on|off  listen for OSC on UDP or stop: the running desk's,\n"
                                  "             else from the next start\n"));
}

} // namespace app
