#pragma once

#include <QString>

namespace shell {

// The console's caption and the About box's first line, "Orvalo v" and the major and minor version; a
// snapshot's name follows it in the caption.
QString ProgramTitle();

} // namespace shell
