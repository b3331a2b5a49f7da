#include "shell/NotificationArea.h"

#include <QGuiApplication>
#include <QSystemTrayIcon>

namespace shell {
namespace {

std::optional<bool> testingAnswer;
bool itemShown = false;

} // namespace

bool NotificationAreaAvailable() {
    if (testingAnswer) {
        return *testingAnswer;
    }
    return itemShown || XEmbedTrayAvailable();
}

bool XEmbedTrayPossible() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool XEmbedTrayAvailable() {
    return XEmbedTrayPossible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void SetStatusNotifierItemShown(bool shown) {
    itemShown = shown;
}

void SetNotificationAreaForTesting(std::optional<bool> available) {
    testingAnswer = available;
}

} // namespace shell
