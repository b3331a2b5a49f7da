#include "app/CommandLine.h"

#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, onlyTheFirstArgumentCountsAsASubstringInAnyCase) {
    struct Case {
        QStringList arguments;
        bool hide;
        bool exit;
    };
    const Case cases[] = {
        {{"orvalo"}, false, false},
        {{"orvalo", "HIDE"}, true, false},
        {{"orvalo", "hide"}, true, false},
        {{"orvalo", "/Hide"}, true, false},
        {{"orvalo", "-HIDE"}, true, false},
        {{"orvalo", "exit"}, false, true},
        {{"orvalo", "EXITING"}, false, true},
        {{"orvalo", "HIDEEXIT"}, true, true},
        {{"orvalo", "HIDE", "EXIT"}, true, false},
        {{"orvalo", "", "EXIT"}, false, false},
        {{"orvalo", "HID E"}, false, false},
        {{"orvalo", "--help"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        StartFlags flags;
        EXPECT_TRUE(app::ParseCommandLine(c.arguments, flags));
        EXPECT_EQ(flags.startHidden, c.hide);
        EXPECT_EQ(flags.exitAfterStart, c.exit);
    }
}

TEST(CommandLineTest, helpAndVersionAreAskedByTheFirstArgumentOnly) {
    using app::InfoRequest;
    EXPECT_EQ(app::RequestedInfo({"orvalo"}), InfoRequest::None);
    EXPECT_EQ(app::RequestedInfo({"orvalo", "-h"}), InfoRequest::Help);
    EXPECT_EQ(app::RequestedInfo({"orvalo", "--help"}), InfoRequest::Help);
    EXPECT_EQ(app::RequestedInfo({"orvalo", "--version"}), InfoRequest::Version);
    EXPECT_EQ(app::RequestedInfo({"orvalo", "HIDE", "--help"}), InfoRequest::None);
    EXPECT_EQ(app::RequestedInfo({"orvalo", "--HELP"}), InfoRequest::None);

    EXPECT_TRUE(app::UsageText("/usr/bin/orvalo").startsWith("Usage: orvalo "));
    EXPECT_EQ(app::VersionText(), QLatin1String("Orvalo " ORVALO_VERSION "\n"));
}

TEST(CommandLineTest, exitWithoutAnyDisplayRunsOffscreen) {
    struct Case {
        const char* name;
        bool exitAfterStart;
        QStringList variables; // NAME=value
        bool offscreen;
    };
    const Case cases[] = {
        {"exitWithoutDisplay", true, {}, true},
        {"exitWithEmptyDisplay", true, {"DISPLAY="}, true},
        {"exitOnX11", true, {"DISPLAY=:0"}, false},
        {"exitOnWayland", true, {"WAYLAND_DISPLAY=wayland-0"}, false},
        {"exitOnAChosenPlatform", true, {"QT_QPA_PLATFORM=vnc"}, false},
        {"noExitWithoutDisplay", false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment;
        for (const QString& variable : c.variables) {
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        }
        EXPECT_EQ(app::RunsOffscreen(c.exitAfterStart, environment), c.offscreen);
    }
}

} // namespace
