#pragma once

#include <string>

// The user's runtime folder: where the programs keep what lives as long as the user's session (the desk's
// lock and socket, the emulated card's registers, the tray's icons). Every program of the user's must find
// the same one, and nobody else may enter it, so it is a real folder (not a symbolic link) that the user
// owns with the mode 0700:
// - $XDG_RUNTIME_DIR, as the desktop sets it, when it names such a folder; one of the user's own that is
//   open to others is closed to them first;
// - otherwise a folder the programs make for themselves in the system's temporary folder, orvalo-<uid>,
//   checked the same way. A name there that another user has taken is passed over for the next one
//   (orvalo-<uid>.1, ...), in the same order by every program, so that they all meet in the first folder
//   that is the user's own.
namespace platform {

// The folder's path, made when needed. Empty, with a one-line reason in `error`, when there is none.
std::string RuntimeFolder(std::string& error);

// Where XDG_RUNTIME_DIR names no folder of the user's own, puts the runtime folder there for this process,
// so that the libraries it loads meet the program in the same folder instead of guessing one of their own
// (and warning about it, as Qt does). Nothing changes where the variable is right, or where there is none.
void ExportRuntimeFolder();

} // namespace platform
