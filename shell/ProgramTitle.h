#pragma once

#include <QString>

namespace shell {

// The console's caption and the About box's first line; a snapshot's name follows it in the caption.
inline QString ProgramTitle() {
    return QStringLiteral("Orvalo v1.1");
}

} // namespace shell
