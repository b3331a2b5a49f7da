#pragma once

#include <optional>

// Whether the desktop has a notification area to hide the console into. Without one a hidden window could
// never be shown again, so the console then minimises instead of hiding.
namespace shell {

bool NotificationAreaAvailable();

// The program's own StatusNotifierItem stands in a panel, or no longer does: a notification area too.
void SetStatusNotifierItemShown(bool shown);

// Tests decide the answer; std::nullopt goes back to asking the desktop.
void SetNotificationAreaForTesting(std::optional<bool> available);

} // namespace shell
