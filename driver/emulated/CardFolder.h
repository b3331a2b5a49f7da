#pragma once

#include <filesystem>
#include <string>

// Where the emulated card keeps its state: $XDG_RUNTIME_DIR/orvalo/card, or, where that variable is unset
// (or not an absolute path), orvalo-<uid>/card under the system temporary folder. The folder is created
// private (0700); one that is not a real folder of this user is refused, so another user cannot plant or
// watch the card's state.
namespace driver {

// The state file's path, creating its folder when needed. On failure returns an empty path and puts a
// one-line reason in `error`.
std::filesystem::path CardStatePath(std::string& error);

} // namespace driver
