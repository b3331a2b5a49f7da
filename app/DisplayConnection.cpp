#include "app/DisplayConnection.h"

#include "app/OneLine.h"
#include "app/Translations.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace app {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The message handler is a plain function: its state is the process's, for the one connection at a time.
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, QByteArray(context.category), message});
        return;
    }
    // Qt aborts once this returns: the program ends here, with nothing else of its own running yet.
    std::fprintf(stderr, "Orvalo: %s\n", qPrintable(OneLine(NoDisplayReason())));
    std::fflush(stderr);
    std::_Exit(kNoDisplay);
}

} // namespace

bool NamesADisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name)) {
            return true;
        }
    }
    return false;
}

QString NoDisplayReason() {
    return TranslateWithoutApplication(
        "app::DisplayConnection",
        QT_TRANSLATE_NOOP("app::DisplayConnection",
                          "no display to show the desk on (DISPLAY and WAYLAND_DISPLAY name none that can "
                          "be opened); EXIT and scripts run without one"));
}

DisplayConnection::DisplayConnection() {
    previousHandler = qInstallMessageHandler(HoldMessage);
}

DisplayConnection::~DisplayConnection() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (previousHandler != nullptr) {
            previousHandler(message.type, context, message.text);
        }
    }
}

} // namespace app
