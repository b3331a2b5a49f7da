#pragma once

#include <QString>

// The one-line reasons of scripts and unattended runs are read in logs and terminals, and they quote what
// the user typed. A control character in that text (a newline in a key, an escape sequence) would break the
// line in two or drive the terminal; it is shown instead as the C escape that types it.
namespace app {

// `text` with every control character written as \n, \t, \r, \e... or \xHH (\uHHHH beyond Latin-1); other
// characters are kept, so the result is idempotent.
QString OneLine(const QString& text);

} // namespace app
