#include "app/CommandLine.h"

#include "app/OscOption.h"
#include "app/RemoteOption.h"
#include "app/ScriptLine.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace app {

bool ParseCommandLine(const QStringList& arguments, StartFlags& flags) {
    if (arguments.size() < 2) {
        return true;
    }
    const QString first = arguments.at(1).toUpper();
    if (first.contains(QLatin1String("HIDE"))) {
        flags.startHidden = true;
    }
    if (first.contains(QLatin1String("EXIT"))) {
        flags.exitAfterStart = true;
    }
    return true;
}

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

InfoRequest RequestedInfo(const QStringList& arguments) {
    if (arguments.size() < 2) {
        return InfoRequest::None;
    }
    const QString& first = arguments.at(1);
    if (first == QLatin1String("-h") || first == QLatin1String("--help")) {
        return InfoRequest::Help;
    }
    if (first == QLatin1String("--version")) {
        return InfoRequest::Version;
    }
    return InfoRequest::None;
}

QString UsageText(const QString& programName) {
    return QCoreApplication::translate(
               "app::CommandLine",
               "Usage: %1 [HIDE | EXIT | HIDEEXIT] [--device=NAME]\n"
               "       %1 --own-mixer=on|off [--device=NAME]\n"
               "       %1 (--set KEY=VALUE | --get KEY | --recall NAME)... [--device=NAME]\n"
               "Console mixer for the AC97 codec of a SoundBlaster Live! card.\n"
               "\n"
               "Only the first argument counts, in any case, anywhere in the word:\n"
               "  HIDE       hide the window in the notification area one second after start\n"
               "  EXIT       put the last mixer snapshot into the codec, save it and end one\n"
               "             second after start (runs without a display when there is none)\n"
               "  HIDEEXIT   both\n"
               "  --device=NAME  the card to drive: auto, emulated, or an ALSA control\n"
               "             name such as hw:0 (default: [Card] Device= of Orvalo.INI,\n"
               "             else auto)\n"
               "  --own-mixer=on|off  give the card's mixer to Orvalo (WirePlumber's per-card\n"
               "             soft-mixer rule) or back to the sound server, and end\n"
               "  -h, --help print this text\n"
               "  --version  print the version\n")
               .arg(QFileInfo(programName).fileName()) +
           ScriptUsage() + RemoteUsage() + OscUsage();
}

QString VersionText() {
    return QStringLiteral("Orvalo " ORVALO_VERSION "\n");
}

bool RunsOffscreen(bool exitAfterStart, const QProcessEnvironment& environment) {
    const auto unset = [&environment](const char* name) {
        return environment.value(QLatin1String(name)).isEmpty();
    };
    return exitAfterStart && unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("QT_QPA_PLATFORM");
}

} // namespace app
