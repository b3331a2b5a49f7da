#include "app/OutsideEnd.h"

#include "console/TfrmMain.h"

namespace app {

OutsideEnd::OutsideEnd(TfrmMain& desk) {
    connect(&endSignals_, &EndSignals::received, &desk, &QWidget::close);
}

} // namespace app
