#include "widgets/DeskResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be expanded outside any namespace.
static void registerOrvaloResources() {
    Q_INIT_RESOURCE(orvalo);
}

namespace widgets {

void ensureDeskResources() {
    static const bool registered = (registerOrvaloResources(), true);
    Q_UNUSED(registered);
}

} // namespace widgets
