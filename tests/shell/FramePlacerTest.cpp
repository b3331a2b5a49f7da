#include "shell/FramePlacer.h"

#include "shell/WindowPlace.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The desk coming back from the tray and the About box are placed through a placer: where the window system
// places windows itself, a place asked for would be ignored, and the window's own idea of it made up.
TEST(FramePlacerTest, movesNothingWhereTheWindowSystemPlacesWindowsItself) {
    QWidget window;
    window.resize(200, 100);
    window.move(10, 20);
    shell::FramePlacer placer(&window);

    shell::SetProgramPlacesWindowsForTesting(false);
    placer.PlaceAt(QPoint(300, 200), QMargins());
    placer.Centre(QMargins());
    shell::SetProgramPlacesWindowsForTesting(std::nullopt);
    EXPECT_EQ(window.pos(), QPoint(10, 20));

    placer.PlaceAt(QPoint(300, 200), QMargins());
    EXPECT_EQ(window.pos(), QPoint(300, 200));
}

} // namespace
