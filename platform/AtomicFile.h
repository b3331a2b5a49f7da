#pragma once

#include <string>
#include <string_view>

namespace platform {

// Replaces the file at `path` with `contents` as a whole: the bytes go to a temporary file in the same
// folder, are flushed to the disk and the temporary file is renamed over the old one, so that a crash or a
// full disk leaves either the old file or the new one, never a torn one. The new file keeps the old one's
// permissions and, where the process may set it, its owner; a new file gets the usual 0666 less the umask.
// A symbolic link is followed and the file it names is replaced.
//
// False when the folder does not exist, the existing file is not a regular file or the user may not write
// to it, or any step fails; the old file is then as it was and no temporary file is left behind.
bool ReplaceFileAtomically(const std::string& path, std::string_view contents);

} // namespace platform
