#include "shell/NotificationArea.h"

#include <QSystemTrayIcon>

namespace shell {
namespace {

std::optional<bool> testingAnswer;

} // namespace

bool NotificationAreaAvailable() {
    if (testingAnswer) {
        return *testingAnswer;
    }
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SetNotificationAreaForTesting(std::optional<bool> available) {
    testingAnswer = available;
}

} // namespace shell
