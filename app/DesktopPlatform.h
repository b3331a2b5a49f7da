#pragma once

#include "platform/gui/Platform.h"

namespace app {

// The real desktop: Qt message boxes, QCursor, QFileDialog, QFontMetrics and the ALSA sequencer. Lives for
// the whole run.
platform::Platform& DesktopPlatform();

} // namespace app
