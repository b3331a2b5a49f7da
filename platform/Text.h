#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text as the files hold it. The program's text is UTF-8; files written on older Windows systems hold
// Windows-1252 bytes, which are recognised because they are (almost always) not valid UTF-8.
namespace platform {

bool IsValidUtf8(std::string_view bytes);

// At most maxBytes bytes of `text`, never ending inside a character: a character that does not fit is
// dropped whole. Bytes that are not UTF-8 are cut like single-byte characters.
std::string CutUtf8(std::string_view text, std::size_t maxBytes);

// The bytes as UTF-8: unchanged when they are valid UTF-8, otherwise read as Windows-1252, so the accented
// letters of an older file survive.
std::string DecodeStoredText(std::string_view bytes);

// Names as profile files, control keys and a surface's words compare them: the ASCII letters without
// regard to case, every other byte as it is, so the result never depends on the locale.
bool SameName(std::string_view a, std::string_view b);
// The name as SameName compares it: two names are the same exactly when their folded names are equal.
std::string FoldedName(std::string_view name);

} // namespace platform
