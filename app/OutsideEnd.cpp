#include "app/OutsideEnd.h"

#include "console/TfrmMain.h"

#include <QCoreApplication>

namespace app {

OutsideEnd::OutsideEnd(TfrmMain& desk) {
    connect(&endSignals_, &EndSignals::received, &desk, &TfrmMain::endRequested);
    connect(this, &OutsideEnd::sessionEnded, &desk, &TfrmMain::endRequested);
    QCoreApplication::instance()->installEventFilter(this);
}

OutsideEnd::~OutsideEnd() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool OutsideEnd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
        emit sessionEnded();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
