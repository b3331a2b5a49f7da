#pragma once

#include <chrono>
#include <cstddef>
#include <string>

// The temporary files a replacement of a file writes beside it, ".<name>.tmp<number>", and their cleaning
// up: a process killed between writing one and renaming it over the file leaves it behind.
namespace platform {

// The number is below kTemporaryNumbers, so a temporary name is at most kTemporaryNameExtra bytes longer
// than the file's own.
inline constexpr unsigned kTemporaryNumbers = 1000000;
inline constexpr std::size_t kTemporaryNameExtra = 11;
std::string TemporaryName(const std::string& name, unsigned number);

// A replacement under way holds its temporary file for moments; one this old was left behind.
inline constexpr std::chrono::seconds kStaleTemporaryAge{60};

// Removes the temporary files of the file `name` in the open folder `folder` that were left behind: regular
// files of the user's own, named as TemporaryName names them, last written more than kStaleTemporaryAge
// ago. Another user's files and anything else in the folder are left alone.
void RemoveStaleTemporaries(int folder, const std::string& name);

} // namespace platform
