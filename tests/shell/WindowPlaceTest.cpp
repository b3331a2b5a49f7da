#include "shell/WindowPlace.h"

#include <gtest/gtest.h>

namespace {

// The desk's frame under a window manager with a 1-pixel border and a 20-pixel caption.
constexpr QSize kFrame(478, 350);
const QRect kLeftScreen(0, 0, 1024, 768);
const QRect kRightScreen(1024, 0, 1280, 1024);

TEST(WindowPlaceTest, centresTheFrameOnTheArea) {
    EXPECT_EQ(shell::CentredIn(kLeftScreen, kFrame), QPoint(273, 209));
    // An area below a panel, on a screen right of another.
    EXPECT_EQ(shell::CentredIn(QRect(1024, 24, 1280, 1000), kFrame), QPoint(1024 + 401, 24 + 325));
}

TEST(WindowPlaceTest, aFrameComesBackWholeOnTheNearestScreen) {
    struct Case {
        const char* what;
        QPoint stored;
        QSize frame;
        QList<QRect> areas;
        QPoint expected;
    };
    const Case cases[] = {
        {"whole on its screen: stays", {401, 317}, kFrame, {kLeftScreen}, {401, 317}},
        {"in the very corner: stays", {1024 - 478, 768 - 350}, kFrame, {kLeftScreen}, {546, 418}},
        {"across two screens side by side: stays",
         {800, 100},
         kFrame,
         {kLeftScreen, kRightScreen},
         {800, 100}},
        {"past the right and bottom edges: pulled in", {900, 700}, kFrame, {kLeftScreen}, {546, 418}},
        {"above and left of the screen: pulled in", {-30, -5}, kFrame, {kLeftScreen}, {0, 0}},
        {"its screen unplugged: onto the one left", {1900, 800}, kFrame, {kLeftScreen}, {546, 418}},
        {"its screen now smaller", {1100, 400}, kFrame, {QRect(0, 0, 1280, 600)}, {802, 250}},
        {"off every screen: the nearest one", {-30000, 90000}, kFrame, {kLeftScreen, kRightScreen}, {0, 418}},
        {"below both screens: the closer one",
         {1500, 5000},
         kFrame,
         {kLeftScreen, kRightScreen},
         {1500, 674}},
        {"the screen it overlaps most", {900, 900}, kFrame, {kLeftScreen, kRightScreen}, {1024, 674}},
        {"under a panel: below it", {100, 0}, kFrame, {QRect(0, 24, 1024, 744)}, {100, 24}},
        {"in the gap of screens of unequal height",
         {1500, 800},
         kFrame,
         {QRect(0, 0, 1024, 1024), kLeftScreen.translated(1024, 0)},
         {1500, 418}},
        {"larger than the screen: its corner on it",
         {200, 100},
         QSize(900, 700),
         {QRect(0, 0, 800, 600)},
         {0, 0}},
        {"no screen at all: stays", {50, 60}, kFrame, {}, {50, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shell::FitOnScreens(QRect(c.stored, c.frame), c.areas), c.expected);
    }
}

TEST(WindowPlaceTest, onlyWaylandPlacesWindowsItself) {
    EXPECT_TRUE(shell::ProgramPlacesWindows(u"xcb"));
    EXPECT_TRUE(shell::ProgramPlacesWindows(u"offscreen"));
    EXPECT_FALSE(shell::ProgramPlacesWindows(u"wayland"));
    EXPECT_FALSE(shell::ProgramPlacesWindows(u"wayland-egl"));
}

TEST(WindowPlaceTest, nobodySeesTheOffscreenAndMinimalPlatforms) {
    EXPECT_TRUE(shell::WindowsSeen(u"xcb"));
    EXPECT_TRUE(shell::WindowsSeen(u"wayland"));
    EXPECT_FALSE(shell::WindowsSeen(u"offscreen"));
    EXPECT_FALSE(shell::WindowsSeen(u"minimal"));
}

} // namespace
