#pragma once

#include <QString>
#include <QStringList>
#include <iosfwd>
#include <vector>

namespace console {
class DeskSession;
}

// The desk under scripts and hotkeys: `--set KEY=VALUE` (any number, applied in order), `--get KEY` and
// `--recall NAME`. With a desk running the commands go to it over the session bus and the program ends at
// once; with none, the program runs as `EXIT` does without any window: the last desk, the commands, the
// card, then Last.ovs. A refused command changes nothing and ends the program with status 2.
namespace app {

struct ScriptStep {
    enum class Kind { Set, Get, Recall };
    Kind kind;
    QString key; // the control, or the snapshot's name
    QString value;
};

struct Script {
    std::vector<ScriptStep> steps; // empty: the command line holds no script
    QString refused;               // why the command line cannot be run, else empty
};

// The script of a command line (the program's name first). `--device=NAME` may stand anywhere beside it;
// any other argument refuses the script. Also judges the options of a command line without a script: a word
// with a dash that is no option and holds neither HIDE nor EXIT is refused as an unknown option.
Script ParseScript(const QStringList& arguments);

// The reasons known without a desk: an unknown control, a value that is none or out of range, a snapshot
// name with a path. With a folder, also a snapshot the folder does not hold. Empty when none.
QString CheckScript(const Script& script, const QString& snapshotFolder = QString());

// The working folder a desk started now would have: the settings file's, else the program folder.
QString StartingWorkingDir();

// The exit statuses of a script.
inline constexpr int kScriptDone = 0;
inline constexpr int kScriptFailed = 1;  // the desk could not be reached
inline constexpr int kScriptRefused = 2; // bad input, nothing changed

// Why a script found a desk that it cannot reach: one without a session bus, or one that did not come
// onto it in time.
QString UnreachableDesk();

// The script's steps as command-line arguments, as the desk's bus takes them (DeskAdaptor::Run).
QStringList ScriptArguments(const Script& script);

// Sends the whole script in one call to the desk that holds the program's name on the session bus; each
// --get prints its value on `out`, a refusal one line on `err`.
int SendToRunningDesk(const Script& script, std::ostream& out, std::ostream& err);

// What a script did on a desk: the values of its --get steps in order, or why nothing was done.
struct ScriptOutcome {
    std::vector<int> values;
    QString refused;
};

// Runs the script on the session's desk once every step has been judged, the snapshots against the desk's
// working folder: a line with one bad step changes nothing.
ScriptOutcome RunScript(console::DeskSession& session, const Script& script);

// Runs the script on this run's own desk, with the values on `out` and a refusal as one line on `err`.
int RunOnDesk(console::DeskSession& session, const Script& script, std::ostream& out, std::ostream& err);

// The lines of --help that name the script's options and every control.
QString ScriptUsage();

} // namespace app
