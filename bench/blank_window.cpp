// The yardstick of bench/startup: a blank Qt Widgets window of the desk's size, started the way Orvalo
// starts, so the two start-up times compare only what Orvalo adds. It reports ready where Orvalo's
// activation sequence would run, just after the first show, and like `orvalo EXIT` it ends a second later.

#include "platform/ReadyReport.h"

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    const bool exitAfterStart = argc > 1 && QString::fromLocal8Bit(argv[1]).toUpper().contains(u"EXIT");
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Blank"));
    window.setFixedSize(476, 350);
    window.show();
    QMetaObject::invokeMethod(
        &window,
        [exitAfterStart] {
            platform::ReportReady();
            if (exitAfterStart) {
                QTimer::singleShot(1000, QCoreApplication::instance(), &QCoreApplication::quit);
            }
        },
        Qt::QueuedConnection);
    return QApplication::exec();
}
