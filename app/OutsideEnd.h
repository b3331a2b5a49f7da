#pragma once

#include "app/EndSignals.h"

#include <QObject>

class TfrmMain;

namespace app {

// What ends the desk from outside it: SIGTERM, SIGHUP and SIGINT (kill, a session or terminal that goes
// away, Ctrl+C), and the session manager's end of the session, which Qt hands the application as a Quit
// event. Each becomes the desk's endRequested, which closes whatever is open first and then the desk, from
// the main loop. A Quit left to Qt would stop every event loop at once, those of open boxes included, and
// close the windows under them. One per program, for the desk's whole run; the program ends its main loop
// itself once the desk has gone (QCoreApplication::exit), which sends no Quit.
class OutsideEnd : public QObject {
    Q_OBJECT

public:
    explicit OutsideEnd(TfrmMain& desk);
    ~OutsideEnd() override;

signals:
    void sessionEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EndSignals endSignals_;
};

} // namespace app
