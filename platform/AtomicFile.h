#pragma once

#include <string>
#include <string_view>

namespace platform {

// Replaces the file at `path` with `contents` as a whole: the bytes go to a temporary file in the same
// folder, are flushed to the disk and the temporary file is renamed over the old one, so that a crash or a
// full disk leaves either the old file or the new one, never a torn one. The new file keeps the old one's
// permissions and, where the process may set it, its owner; a new file gets the usual 0666 less the umask.
//
// Symbolic links on the way (the file's own and its folders') are followed as the kernel follows them in
// sticky shared folders, here in every folder: only a link of this user's own, or of the owner of the
// folder it is in. Anyone else's link is refused, since it may lead the save onto a file of this user's
// that its maker chose (a link planted in a folder shared with a group, pointing at the user's start-up
// files). Each folder is held open as it is reached, so nothing renamed or planted meanwhile can turn the
// walk elsewhere; the rename replaces whatever stands at the name, never a file that a link there names.
//
// False when the folder does not exist, the existing file is not a regular file or the user may not write
// to it, a link of another user's is on the way (its path then goes to `foreignLink`, where given), or any
// step fails; the old file is then as it was and no temporary file is left behind.
bool ReplaceFileAtomically(const std::string& path, std::string_view contents,
                           std::string* foreignLink = nullptr);

} // namespace platform
