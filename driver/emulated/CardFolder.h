#pragma once

#include <filesystem>
#include <string>

// Where the emulated card keeps its state: orvalo/card in the user's runtime folder
// (platform::RuntimeFolder). The folder is created private (0700); one that is not a real folder of this user
// is refused, so another user cannot plant or watch the card's state.
namespace driver {

// The state file's path, creating its folder when needed. On failure returns an empty path and puts a
// one-line reason in `error`.
std::filesystem::path CardStatePath(std::string& error);

} // namespace driver
