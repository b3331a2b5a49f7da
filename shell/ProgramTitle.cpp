#include "shell/ProgramTitle.h"

namespace shell {

QString ProgramTitle() {
    return QStringLiteral("Orvalo v" ORVALO_TITLE_VERSION);
}

} // namespace shell
