/*
 * Drives the OSC section of the remote window through its own widgets and checks the outcome at
 * the server, the desk and Orvalo.INI. The fixture writes settings with OSC on before it builds
 * the main window, then waits until the session is activated, as the tests ask it for the server
 * right away. Messages are handed straight to the server's Take with a made-up sender, so none
 * travels over a network. Open reaches the panel as a user does, through the menu item.
 */
#include "console/OscPanel.h"

#include "console/RemoteWindow.h"
#include "console/TfrmMain.h"
#include "osc/OscServer.h"
#include "remote/RemoteControl.h"
#include "shell/NotificationArea.h"
#include "support/core/TempRuntimeFolder.h"
#include "support/gui/FakePlatform.h"
#include "support/gui/TempProgramFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <unistd.h>

// OSC's section of File > Remote Control...: a sender of another computer that the desk heard is allowed with
// one click, in Orvalo.INI too, and heard from then on; OSC turned off there stops listening.
namespace {

// Binding to port 0 makes the system pick an unused port, and getsockname tells which. The probe
// is closed before the return because the server under test has to bind that number itself.
int FreePort() {
    const int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // getsockname reads this as the room it may fill, so it must hold the size before the call.
    socklen_t length = sizeof local;
    ::bind(probe, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&local), &length);
    ::close(probe);
    return ntohs(local.sin_port);
}

osc::Endpoint Stranger() {
    osc::Endpoint stranger;
    auto& v4 = reinterpret_cast<sockaddr_in&>(stranger.address);
    v4.sin_family = AF_INET;
    v4.sin_port = htons(9000);
    inet_pton(AF_INET, "192.0.2.7", &v4.sin_addr);
    // The length has to match the IPv4 form written through the cast above.
    stranger.length = sizeof v4;
    return stranger;
}

class OscPanelTest : public ::testing::Test {
protected:
    OscPanelTest() {
        shell::SetNotificationAreaForTesting(false);
        programFolder.Write("Orvalo.INI", "[Remote]\nOsc=1\nOscPort=" + std::to_string(FreePort()) + "\n");
        window = std::make_unique<TfrmMain>(desktop.Platform());
        remote = std::make_unique<remote::RemoteControl>(window->session().Desk(),
                                                         window->session().ControlChanges(),
                                                         window->session().Settings(), QString());
        console::AddRemoteMenu(*window, *remote);
        window->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->session().activated(); }, 10000));
    }
    // Left to themselves the members would go in reverse order, the remote before the window. The
    // resets turn that round, so the remote window is gone before the remote it was given.
    ~OscPanelTest() override {
        window.reset();
        remote.reset();
        shell::SetNotificationAreaForTesting(std::nullopt);
    }

    console::OscPanel* Open() {
        window->findChild<QAction*>(QStringLiteral("RemoteControl1"))->trigger();
        auto* remoteWindow = window->findChild<console::RemoteWindow*>();
        return remoteWindow == nullptr ? nullptr : remoteWindow->findChild<console::OscPanel*>();
    }

    // Declared ahead of the window, so the folders and the fake desktop exist when it is built and
    // outlive it.
    TempRuntimeFolder runtime;
    TempProgramFolder programFolder;
    FakePlatform desktop;
    std::unique_ptr<TfrmMain> window;
    std::unique_ptr<remote::RemoteControl> remote;
};

TEST_F(OscPanelTest, aHeardSenderIsAllowedWithOneClickAndHeardFromThenOn) {
    osc::OscServer* server = window->session().Clients().oscServer();
    ASSERT_NE(server, nullptr);
    const auto level = [this] { return window->session().Desk().State().strips[desk::Line].level; };
    // A level the desk does not stand at.
    const int before = level();
    const int wanted = before == 5 ? 6 : 5;
    // The same bytes are taken twice below, so only the click on Allow can explain why the second
    // time has an effect.
    const std::vector<std::uint8_t> set =
        osc::WriteMessage({.address = "/orvalo/Volume.Line", .arguments = {osc::Argument::Int(wanted)}});
    console::OscPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* heard = panel->findChild<QListWidget*>(QStringLiteral("oscHeard"));
    auto* allowed = panel->findChild<QListWidget*>(QStringLiteral("oscAllowed"));
    EXPECT_EQ(heard->count(), 0);
    // Heard while the window is open: listed within a frame.
    server->Take(set, Stranger());
    // The list follows the server with a delay, so the test runs the event loop until the row
    // appears, for 5 seconds at most.
    ASSERT_TRUE(QTest::qWaitFor([heard] { return heard->count() == 1; }, 5000));
    EXPECT_EQ(heard->item(0)->text(), QStringLiteral("192.0.2.7"));
    // Being listed is not being obeyed: the level stays until the sender is allowed.
    EXPECT_EQ(level(), before);

    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("oscAllow")), Qt::LeftButton);
    EXPECT_EQ(heard->count(), 0);
    ASSERT_EQ(allowed->count(), 1);
    EXPECT_NE(programFolder.Read("Orvalo.INI").find("OscAllowed=192.0.2.7"), std::string::npos);
    server->Take(set, Stranger());
    EXPECT_EQ(level(), wanted);

    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("oscRemove")), Qt::LeftButton);
    EXPECT_EQ(allowed->count(), 0);
    // The search is for the address alone, so it holds whether the OscAllowed key is removed or
    // left empty.
    EXPECT_EQ(programFolder.Read("Orvalo.INI").find("192.0.2.7"), std::string::npos);
}

TEST_F(OscPanelTest, aPortThatIsTakenIsShownWithTheReason) {
    // The port is read first, since switching OSC off takes the server object away.
    const std::uint16_t port = window->session().Clients().oscServer()->Port();
    window->session().Clients().SetOscEnabled(false);
    // Another program takes the port meanwhile.
    const int other = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    local.sin_port = htons(port);
    // This bind succeeds only if switching off has really released the port.
    ASSERT_EQ(::bind(other, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
    EXPECT_FALSE(window->session().Clients().SetOscEnabled(true).isEmpty());
    console::OscPanel* panel = Open();
    EXPECT_TRUE(panel->findChild<QCheckBox*>(QStringLiteral("oscEnabled"))->isChecked());
    const QString shown = panel->findChild<QLabel*>(QStringLiteral("oscError"))->text();
    // Only the text up to the colon is compared; the reason after it is left open.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("OSC cannot listen on 127.0.0.1 port %1: ").arg(port)))
        << shown.toStdString();
    ::close(other);
}

TEST_F(OscPanelTest, itListensWhereTheRemotesAddressIsChosen) {
    console::OscPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->session().Clients().oscServer()->Address(), QStringLiteral("127.0.0.1"));
    // Another loopback address, as a choice of the window's list stands for any address.
    remote->SetAddress(QStringLiteral("127.0.0.2"));
    // The server is asked for again after the change, so the test holds whether it was moved or
    // made anew.
    ASSERT_NE(window->session().Clients().oscServer(), nullptr);
    EXPECT_EQ(window->session().Clients().oscServer()->Address(), QStringLiteral("127.0.0.2"));
    const QList<QLabel*> labels = panel->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
        return label->text().startsWith(QStringLiteral("Address 127.0.0.2,"));
    }));
}

TEST_F(OscPanelTest, turnedOffThereItStopsListeningAndStaysOff) {
    console::OscPanel* panel = Open();
    auto* enabled = panel->findChild<QCheckBox*>(QStringLiteral("oscEnabled"));
    ASSERT_TRUE(enabled->isChecked());
    enabled->click();
    EXPECT_EQ(window->session().Clients().oscServer(), nullptr);
    EXPECT_NE(programFolder.Read("Orvalo.INI").find("Osc=0"), std::string::npos);
    enabled->click();
    EXPECT_NE(window->session().Clients().oscServer(), nullptr);
}

} // namespace
