#pragma once

#include "console/StartFlags.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The command line: only the first argument after the program name counts. Upper-cased, it is searched
// for "HIDE" (hide the window one second after start) and "EXIT" (end one second after start), so "hide",
// "/Hide", "HIDEEXIT" and "exiting" all count.
namespace app {

// `arguments` as the program received them, the program name first; sets the flags it finds and leaves
// the others. Always returns true.
bool ParseCommandLine(const QStringList& arguments, StartFlags& flags);

// The arguments of main() as text.
QStringList ArgumentsOf(int argc, char** argv);

// -h/--help and --version as the first argument print their text and end the program without a window.
enum class InfoRequest { None, Help, Version };
InfoRequest RequestedInfo(const QStringList& arguments);
QString UsageText(const QString& programName);
QString VersionText();

// An EXIT start-up on a machine without any display runs on Qt's offscreen platform, so a boot or login
// script can put the last desk into the codec without a desktop. A platform the user chose is kept.
bool RunsOffscreen(bool exitAfterStart, const QProcessEnvironment& environment);

} // namespace app
