/*
 * Checks the Remote Control window against a real RemoteControl, with a desk over a fake card and
 * settings in a temporary folder. A test builds the remote first and then the window on it, works
 * the widgets, and compares what the window shows with the remote's state and with the settings
 * read back. The last test uses the whole main window instead, to check where the menu item stands
 * and that it opens a single window.
 */
#include "console/RemoteWindow.h"

#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "desk/ControlChanges.h"
#include "desk/Desk.h"
#include "platform/Settings.h"
#include "remote/RemoteControl.h"
#include "remote/RemoteSettings.h"
#include "shell/NotificationArea.h"
#include "support/core/FakeCard.h"
#include "support/core/TempRuntimeFolder.h"
#include "support/gui/FakePlatform.h"
#include "support/gui/MenuAction.h"
#include "support/gui/TempProgramFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

// The Remote Control window: the remote on and off, the page's address, a pairing link as a QR code and a
// code, and the paired devices with Revoke; the module is loaded from beside the test, as beside the program.
namespace {

using console::RemoteWindow;

// Listening on port 0 lets the system choose. The probe stops listening when it is destroyed at
// the return, which frees the number for the remote.
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class RemoteWindowTest : public ::testing::Test {
protected:
    // The members are all built by now, so settings got its path before this file was written. The
    // tests count on the port being read from it later.
    RemoteWindowTest() {
        install.codec.Open();
        QFile file(ini);
        file.open(QIODevice::WriteOnly);
        file.write(QStringLiteral("[Remote]\nPort=%1\n").arg(port).toLatin1());
    }

    // Gives the first child of the type, so it suits widgets the window has one of; buttons and
    // labels are looked up by other means.
    template <typename Widget> Widget* Find(const RemoteWindow& window) const {
        return window.findChild<Widget*>();
    }

    // The order of declaration matters: the desk needs the codec, the changes need the desk, and
    // the settings need the path inside the folder.
    FakeCard card;
    FakeCard::Install install{card};
    desk::Desk desk{install.codec};
    desk::ControlChanges changes{desk};
    QTemporaryDir folder;
    QString ini = QDir(folder.path()).filePath(QStringLiteral("Orvalo.INI"));
    platform::Settings settings{ini.toStdString()};
    quint16 port = FreePort();
};

TEST_F(RemoteWindowTest, turningItOnListensShowsTheAddressAndPairsWithAQrCode) {
    remote::RemoteControl remote(desk, changes, settings, QString());
    RemoteWindow window(remote);
    window.show();
    auto* enabled = Find<QCheckBox>(window);
    auto* pair = window.findChild<QPushButton*>();
    EXPECT_FALSE(enabled->isChecked());
    EXPECT_FALSE(pair->isEnabled());

    enabled->click();
    ASSERT_TRUE(remote.Running());
    EXPECT_TRUE(remote::RemoteSettings::Read(settings).enabled);
    const QString page = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    EXPECT_EQ(remote.PageAddress(), page);
    // The labels are collected once, but their texts and pictures are read at each search, so the
    // list also serves after the click on pair.
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    EXPECT_TRUE(
        std::any_of(labels.begin(), labels.end(), [&](QLabel* label) { return label->text() == page; }));

    pair->click();
    const QString code = remote.LastCode();
    EXPECT_EQ(code.size(), 8);
    // The smallest QR code has 21 modules a side; at 6 pixels each that makes 126, the least width
    // accepted.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
        return !label->pixmap().isNull() && label->pixmap().width() >= 21 * 6;
    })) << "the QR code";
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [&](QLabel* label) { return label->text().contains(code); }));

    enabled->click();
    EXPECT_FALSE(remote.Running());
    EXPECT_FALSE(remote::RemoteSettings::Read(settings).enabled);
    // Switching off also withdraws the pairing link.
    EXPECT_TRUE(remote.PairingLink().isEmpty());
}

TEST_F(RemoteWindowTest, revokeTakesTheChosenDeviceAway) {
    remote::WriteDevices(settings, {{"a", "Phone", QByteArray(64, 'a'), QDateTime::currentDateTimeUtc()},
                                    {"b", "Tablet", QByteArray(64, 'b'), QDateTime::currentDateTimeUtc()}});
    // The rounds share one store, so their order counts: the stopped remote goes from two devices
    // to one, and the running one from that one to none.
    for (const bool running : {false, true}) {
        remote::RemoteControl remote(desk, changes, settings, QString());
        if (running) {
            ASSERT_EQ(remote.SetEnabled(true), QString());
        }
        RemoteWindow window(remote);
        auto* devices = Find<QTreeWidget>(window);
        ASSERT_EQ(devices->topLevelItemCount(), running ? 1 : 2);
        // Revoke acts on the current row, so one has to be chosen first.
        devices->setCurrentItem(devices->topLevelItem(0));
        // Revoke is found by its place as the window's last button, so a button added after it
        // would break this test.
        window.findChildren<QPushButton*>().last()->click();
        ASSERT_EQ(devices->topLevelItemCount(), running ? 0 : 1) << running;
        EXPECT_EQ(remote::ReadDevices(settings).size(), running ? 0 : 1);
    }
}

TEST_F(RemoteWindowTest, aNetworkAddressIsAnExplicitChoiceWithAWordOnWhatItMeans) {
    remote::RemoteControl remote(desk, changes, settings, QString());
    RemoteWindow window(remote);
    window.show();
    auto* address = Find<QComboBox>(window);
    EXPECT_EQ(address->currentData().toString(), QStringLiteral("127.0.0.1")) << "this computer by default";
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    const auto warning = std::find_if(labels.begin(), labels.end(), [](QLabel* label) {
        return label->text().contains(QLatin1String("network"));
    });
    ASSERT_NE(warning, labels.end());
    // This means something only because the window was shown: in a window not yet shown every
    // child counts as invisible.
    EXPECT_FALSE((*warning)->isVisible());
    // The addresses depend on the machine, so the test checks a property of each and not the list
    // itself.
    for (const QString& chosen : console::NetworkAddresses()) {
        EXPECT_FALSE(chosen.startsWith(QLatin1String("127."))) << chosen.toStdString();
    }
}

TEST(RemoteMenuTest, fileRemoteControlOpensOneWindowAboveExit) {
    shell::SetNotificationAreaForTesting(false);
    TempRuntimeFolder runtime;
    TempProgramFolder programFolder;
    FakePlatform desktop;
    {
        // The inner block destroys the remote and the window before the override of the
        // notification area is taken back.
        TfrmMain window(desktop.Platform());
        remote::RemoteControl remote(window.session().Desk(), window.session().ControlChanges(),
                                     window.session().Settings(), QString());
        console::AddRemoteMenu(window, remote);
        const QList<QAction*> items = MenuNamed(window, "File1")->actions();
        QAction* item = MenuAction(window, "RemoteControl1");
        const qsizetype place = items.indexOf(item);
        // indexOf gives -1 for a missing item, which must stop the test before the places after it
        // are read.
        ASSERT_GE(place, 0);
        EXPECT_TRUE(items.at(place + 1)->isSeparator());
        EXPECT_EQ(items.at(place + 2), MenuAction(window, "Exit1"));

        item->trigger();
        // The second trigger must bring back the same window and not add another.
        item->trigger();
        const QList<RemoteWindow*> shown = window.findChildren<RemoteWindow*>();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown.front()->isVisible());
    }
    shell::SetNotificationAreaForTesting(std::nullopt);
}

} // namespace
