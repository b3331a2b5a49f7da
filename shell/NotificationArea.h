#pragma once

#include <optional>

// Whether the desktop has a notification area to hide the console into. Without one a hidden window could
// never be shown again, so the console then minimises instead of hiding.
namespace shell {

bool NotificationAreaAvailable();

// XEmbed notification areas, where Qt's icon docks, are an X11 thing: on Wayland and offscreen there is none,
// and Qt's own look for one there only warns that it cannot look.
bool XEmbedTrayPossible();
// Whether one is on the desktop now.
bool XEmbedTrayAvailable();

// The program's own StatusNotifierItem stands in a panel, or no longer does: a notification area too.
void SetStatusNotifierItemShown(bool shown);

// Tests decide the answer; std::nullopt goes back to asking the desktop.
void SetNotificationAreaForTesting(std::optional<bool> available);

} // namespace shell
