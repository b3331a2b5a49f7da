#include "console/TfrmMain.h"
#include "driver/choice/CardChoice.h"
#include "driver/choice/DriverTable.h"
#include "driver/emulated/EmulatedCard.h"
#include "shell/DeskTray.h"
#include "shell/NotificationArea.h"
#include "shell/about.h"
#include "support/core/TempRuntimeFolder.h"
#include "support/core/TestAlsaCard.h"
#include "support/gui/FakePlatform.h"
#include "support/gui/MenuAction.h"
#include "support/gui/TempProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The console on the card chosen by name, as the program starts it with --device: the tray icon's tooltip
// (with Line Out's level) and the About box name the card and what it lacks.
class CardName : public ::testing::Test {
protected:
    CardName() {
        // A snapshot of no keys: every key at its default.
        programFolder.Write("Last.ovs", "[VOLUMES]\n");
        shell::SetNotificationAreaForTesting(false);
    }
    ~CardName() override { shell::SetNotificationAreaForTesting(std::nullopt); }

    void Activate() {
        window.show();
        QCoreApplication::processEvents();
    }

    QString AboutText() {
        QString text;
        QTimer::singleShot(0, &window, [&text] {
            if (auto* about = qobject_cast<TfrmAbout*>(QApplication::activeModalWidget())) {
                text = about->CardText->text();
                about->btnOK->click();
            }
        });
        MenuAction(window, "AboutOrvalo1")->trigger();
        return text;
    }

    TempRuntimeFolder runtime;
    TestAlsaCard card;
    // Puts the emulated card back behind the device name afterwards.
    driver::ScopedDriver restore{std::string(driver::kCardDeviceName), driver::OpenEmulatedCard};
    TempProgramFolder programFolder;
    FakePlatform desktop;
    TfrmMain window{desktop.Platform()};
};

TEST_F(CardName, theTrayAndTheAboutBoxNameARealCardAndWhatItLacks) {
    driver::UseCard(TestAlsaCard::kDevice);
    Activate();
    EXPECT_EQ(
        window.session().Tray()->toolTip(),
        QLatin1String("Orvalo: SB Live! Value [CT4832], SigmaTel STAC9721,23 (sblive) - Line Out -46.5 dB"));
    EXPECT_EQ(AboutText(), QLatin1String("Drives: SB Live! Value [CT4832], SigmaTel STAC9721,23 (sblive)\n"
                                         "The card has no control for: In-2-Out"));
    window.close();
}

TEST_F(CardName, theEmulatedCardIsNamedSo) {
    driver::UseCard("emulated");
    Activate();
    // The empty last desk leaves Line Out at its bottom.
    EXPECT_EQ(window.session().Tray()->toolTip(), QLatin1String("Orvalo: emulated card - Line Out -46.5 dB"));
    EXPECT_EQ(AboutText(), QLatin1String("Drives: emulated card"));
    window.close();
}

} // namespace
