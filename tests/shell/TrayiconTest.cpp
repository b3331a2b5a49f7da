#include "shell/Trayicon.h"

#include "shell/NotificationArea.h"

#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

namespace {

class TrayiconTest : public ::testing::Test {
protected:
    ~TrayiconTest() override { shell::SetNotificationAreaForTesting(std::nullopt); }

    QSystemTrayIcon* Icon() { return tray.findChild<QSystemTrayIcon*>(); }

    QWidget form;
    TTrayicon tray;
};

TEST_F(TrayiconTest, mouseEventsBecomeTheirCharacterCodes) {
    struct Case {
        QSystemTrayIcon::ActivationReason reason;
        std::optional<QChar> key;
    };
    for (const auto& [reason, key] :
         {Case{QSystemTrayIcon::Trigger, QChar(1)}, Case{QSystemTrayIcon::DoubleClick, QChar(3)},
          Case{QSystemTrayIcon::Context, QChar(4)}, Case{QSystemTrayIcon::MiddleClick, QChar(7)},
          Case{QSystemTrayIcon::Unknown, std::nullopt}}) {
        SCOPED_TRACE(int(reason));
        EXPECT_EQ(TTrayicon::KeyForActivation(reason), key);
    }

    QSignalSpy keys(&tray, &TTrayicon::keyPressed);
    emit Icon()->activated(QSystemTrayIcon::DoubleClick);
    emit Icon()->activated(QSystemTrayIcon::Unknown);
    emit Icon()->activated(QSystemTrayIcon::Context);
    ASSERT_EQ(keys.size(), 2);
    EXPECT_EQ(keys.at(0).at(0).value<QChar>(), QChar(TTrayicon::LeftDoubleClick));
    EXPECT_EQ(keys.at(1).at(0).value<QChar>(), QChar(TTrayicon::RightDown));
}

TEST_F(TrayiconTest, installShowsTheFormIconWithTheTipAndDeInstallRemovesIt) {
    shell::SetNotificationAreaForTesting(true);
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    form.setWindowIcon(QIcon(picture));

    EXPECT_TRUE(tray.Install(&form, QStringLiteral("Mixer")));
    EXPECT_TRUE(Icon()->isVisible());
    EXPECT_EQ(Icon()->toolTip(), QLatin1String("Mixer"));
    EXPECT_EQ(Icon()->icon().cacheKey(), form.windowIcon().cacheKey());

    EXPECT_TRUE(tray.DeInstall());
    EXPECT_FALSE(Icon()->isVisible());
    EXPECT_FALSE(tray.DeInstall());
}

TEST_F(TrayiconTest, installFailsWithoutANotificationArea) {
    shell::SetNotificationAreaForTesting(false);
    EXPECT_FALSE(tray.Install(&form, QStringLiteral("Mixer")));
    EXPECT_FALSE(Icon()->isVisible());
    EXPECT_FALSE(tray.DeInstall());
}

TEST_F(TrayiconTest, tipIsCutToItsField) {
    shell::SetNotificationAreaForTesting(false);
    tray.Install(&form, QString(70, QLatin1Char('x')));
    EXPECT_EQ(Icon()->toolTip(), QString(TTrayicon::kMaxTipLength, QLatin1Char('x')));
}

} // namespace
