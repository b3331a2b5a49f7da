#pragma once

#include <QIcon>

namespace widgets {

// The program's icon (a sound card with faders in front of it) for the window, the notification area and
// the About box, rendered from its vector drawing at whatever size is asked for, when it is asked for, so
// every size is sharp. The small sizes come from a drawing of their own on the pixel grid, where the large
// one would blur.
QIcon ProgramIcon();

} // namespace widgets
