#pragma once

#include <QFont>

namespace widgets {

// The one typeface of the desk, bundled with the program so that text widths, and with them the label
// alignments, are the same on every machine. Strip labels, text buttons and the rename box use it at
// 9 pixels (the desk's small font); the window uses it at 11 pixels.
QFont DeskFont(int pixelSize);

inline constexpr int SmallFontPixels = 9;
inline constexpr int WindowFontPixels = 11;

} // namespace widgets
