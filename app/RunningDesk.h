#pragma once

#include <QString>
#include <optional>

namespace app {
class SingleDesk;
}

// How a later start reaches the desk that already runs for this user (see SingleDesk): the one place
// through which a start forwards what it was asked for. First through the local socket beside the desk's
// lock in the runtime folder, which every running desk listens on, with or without a session bus; then,
// where the session has a bus, through the desk's name there, for a desk started with another runtime
// folder on the same bus.
namespace app::RunningDesk {

// The socket and the desk's lock in the user's runtime folder (platform::RuntimeFolder); empty when the
// user has none, with NoRuntimeFolderReason() saying why.
QString SocketPath();
QString LockPath();
QString NoRuntimeFolderReason();

// One request is one line of text, and so is its answer.
inline constexpr char kShow[] = "show"; // bring the desk forward, out of the notification area if hidden
inline constexpr char kDone[] = "ok";   // the answer to a request the desk carried out
inline constexpr char kUnknown[] = "unknown request";
// A script's question to the desk that holds the lock: kWait from a run that ends by itself, so the script
// runs after it; kDone from a desk that stays, reached over the session bus.
inline constexpr char kTurn[] = "turn";
inline constexpr char kWait[] = "wait";

// Sends one request through the socket and waits a few seconds at most for the answer; std::nullopt when
// no desk answered there.
std::optional<QString> Ask(const QString& request);

// Asks the running desk to show itself, through the socket or else the session bus. False when no desk
// could be reached.
bool Show();

// Where a script runs. Own: this run now holds the lock and runs it on a desk of its own; Desk: on the
// running desk, which holds the program's name on the session bus; Unreachable: a desk runs without a
// session bus, or none came within the wait.
enum class Turn { Own, Desk, Unreachable };

// Waits, a bounded time, for the script's turn: a run that ends by itself (EXIT, another script) is waited
// for, so that scripts started together all land, one after the other; a desk that is starting gets the
// time to come onto the session bus.
Turn WaitForTurn(SingleDesk& singleDesk);

// For a start that is no script: waits, a bounded time, while the lock is held by a run that ends by itself
// (EXIT, a script), so that a login's restore started beside a script still restores. True when this run
// now holds the lock; false when a desk that stays holds it, or the wait ran out.
bool WaitWhileARunEnds(SingleDesk& singleDesk);

} // namespace app::RunningDesk
