#include "app/Unattended.h"

#include "shell/WindowPlace.h"

#include <QtGlobal>
#include <cstdio>

namespace app {

namespace {

void DropQtNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

} // namespace

bool NobodyWatches(const QString& platformRequest) {
    return !shell::WindowsSeen(platformRequest.section(QLatin1Char(':'), 0, 0));
}

void KeepQtMessagesOffStandardError() {
    qInstallMessageHandler(DropQtNotices);
}

} // namespace app
