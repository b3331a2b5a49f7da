#include "shell/NotificationArea.h"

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
    return itemShown || QSystemTrayIcon::isSystemTrayAvailable();
}

void SetStatusNotifierItemShown(bool shown) {
    itemShown = shown;
}

void SetNotificationAreaForTesting(std::optional<bool> available) {
    testingAnswer = available;
}

} // namespace shell
