/*
 * Exercises FormPlacement on a real widget and a temporary Orvalo.INI: RestorePlacement moves the
 * form to the stored or centred place, SavePlacement writes its corner back. One object restores
 * once and saves once, so cases that need a second go construct another FormPlacement on the same
 * file. Two switches of the shell, whether the program places its windows and whether they are
 * seen, apply beyond a single object and are reset after each test.
 */
#include "shell/FormPlacement.h"

#include "platform/Profile.h"
#include "shell/WindowPlace.h"
#include "support/gui/TempProgramFolder.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

namespace {

class FormPlacementTest : public ::testing::Test {
protected:
    // The switches outlive the fixture, so both are set back here. Windows are left counting as
    // seen, because on the offscreen platform nothing would otherwise be restored or stored.
    ~FormPlacementTest() override {
        shell::SetProgramPlacesWindowsForTesting(std::nullopt);
        shell::SetWindowsSeenForTesting(true);
    }

    void SetUp() override {
        form.setFixedSize(476, 300);
        placement.setIniFileName(QString::fromStdString(folder.FilePath("Orvalo.INI")));
    }

    // Centres the frame, not the bare form, within the area that panels leave free. Until the form
    // is shown the two have the same size.
    QPoint Centre() const {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        return area.topLeft() + QPoint((area.width() - form.frameGeometry().width()) / 2,
                                       (area.height() - form.frameGeometry().height()) / 2);
    }

    TempProgramFolder folder;
    QWidget form;
    FormPlacement placement{&form, QStringLiteral("WindowPlacement")};
};

TEST_F(FormPlacementTest, firstRunWithoutStoredPlacementIsCentred) {
    // Moved away first, so that the centred position cannot be there by chance.
    form.move(3, 4);
    placement.RestorePlacement();
    EXPECT_EQ(form.pos(), Centre());
}

// Shown, the form gets a frame from the window system (the offscreen one draws a small one at once).
TEST_F(FormPlacementTest, theShownFrameGoesToTheStoredCornerOrIsCentred) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* settings;
        std::optional<QPoint> corner; // none: centred
    };
    for (const auto& [settings, corner] :
         {Case{"[WindowPlacement]\nLeft=40\nTop=50\n", QPoint(40, 50)}, Case{"", std::nullopt}}) {
        SCOPED_TRACE(settings);
        folder.Write("Orvalo.INI", settings);
        // Each case needs a widget that was never shown and a store that has neither restored nor
        // saved.
        QWidget shown;
        shown.setFixedSize(476, 300);
        FormPlacement store(&shown, QStringLiteral("WindowPlacement"));
        store.setIniFileName(placement.iniFileName());
        // Restoring comes before the show, when the frame's size is not yet known; the events
        // processed afterwards let the place be corrected for it.
        store.RestorePlacement();
        shown.show();
        QCoreApplication::processEvents();
        // Without a visible frame the checks below could not tell the frame's corner from the
        // form's own.
        ASSERT_NE(shown.frameGeometry(), shown.geometry());
        if (corner) {
            EXPECT_EQ(shown.frameGeometry().topLeft(), *corner);
        } else {
            EXPECT_EQ(shown.frameGeometry().topLeft(),
                      area.topLeft() + QPoint((area.width() - shown.frameGeometry().width()) / 2,
                                              (area.height() - shown.frameGeometry().height()) / 2));
        }
        // What is saved is the frame's corner, the same point that is restored. Saving the form's
        // own corner instead would shift the window by its frame at every run.
        store.SavePlacement();
        const auto saved = platform::ProfileDocument::Load(folder.FilePath("Orvalo.INI"));
        EXPECT_EQ(
            QPoint(saved.GetInt("WindowPlacement", "Left", -1), saved.GetInt("WindowPlacement", "Top", -1)),
            shown.frameGeometry().topLeft());
    }
}

TEST_F(FormPlacementTest, restoresTheStoredPositionOnlyAtTheFirstShow) {
    folder.Write("Orvalo.INI", "[Misc]\nWorkingDir=/tmp/\n[WindowPlacement]\nLeft=40\nTop=50\n");
    placement.RestorePlacement();
    EXPECT_EQ(form.pos(), QPoint(40, 50));

    // Shown again from the tray, even with the store still on, the window stays where the user put it.
    form.move(200, 100);
    // The file still says 40, 50, but this object has already restored once, so the call leaves
    // the form alone.
    placement.RestorePlacement();
    EXPECT_EQ(form.pos(), QPoint(200, 100));
}

TEST_F(FormPlacementTest, aPlaceThatNoLongerFitsComesBackWholeOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // bottomRight is the last pixel inside the area, hence the added 1. In an area of 800 by 800
    // from 0, 0 the form of 476 by 300 ends up at 799 - 476 + 1 = 324 and 799 - 300 + 1 = 500.
    const QPoint lowerRight = area.bottomRight() - QPoint(form.width(), form.height()) + QPoint(1, 1);
    struct Case {
        const char* stored;
        QPoint expected;
    };
    // Each axis is brought back on its own: far left and far below gives the left edge with the
    // lowest top that still shows the whole form.
    for (const auto& [stored, expected] : {Case{"Left=-30000\nTop=90000\n", {area.left(), lowerRight.y()}},
                                           Case{"Left=5000\nTop=5000\n", lowerRight}}) {
        SCOPED_TRACE(stored);
        folder.Write("Orvalo.INI", std::string("[WindowPlacement]\n") + stored);
        FormPlacement restore(&form, QStringLiteral("WindowPlacement"));
        restore.setIniFileName(placement.iniFileName());
        restore.RestorePlacement();
        EXPECT_EQ(form.pos(), expected);
    }
}

// EXIT without a display runs on the offscreen platform: the window it shows there is nobody's to place.
TEST_F(FormPlacementTest, aWindowNobodySawRestoresAndStoresNothing) {
    // With no value forced, the platform's name decides, and the assertion below makes sure that
    // it is the offscreen one.
    shell::SetWindowsSeenForTesting(std::nullopt);
    ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("offscreen"));
    const std::string stored = "[Misc]\nWorkingDir=/music/\n[WindowPlacement]\nLeft=1000\nTop=700\n";
    folder.Write("Orvalo.INI", stored);
    form.move(3, 4);
    placement.RestorePlacement();
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.pos(), QPoint(3, 4));
    placement.SavePlacement();
    // The whole text is compared, so rewriting the file with the same place in another form would
    // fail too.
    EXPECT_EQ(folder.Read("Orvalo.INI"), stored);

    folder.Write("Orvalo.INI", "");
    // A new object, so that the empty file cannot be explained by a save already used up.
    FormPlacement first(&form, QStringLiteral("WindowPlacement"));
    first.setIniFileName(placement.iniFileName());
    first.SavePlacement();
    EXPECT_EQ(folder.Read("Orvalo.INI"), "") << "a first run stores no place either";
}

TEST_F(FormPlacementTest, onAWindowSystemThatPlacesWindowsItselfNothingIsRestoredOrStored) {
    // Unlike the test above, windows count as seen here; placing them is what the program may not
    // do.
    shell::SetProgramPlacesWindowsForTesting(false);
    const std::string stored = "[WindowPlacement]\nLeft=40\nTop=50\n";
    folder.Write("Orvalo.INI", stored);
    form.move(0, 0);
    placement.RestorePlacement();
    EXPECT_EQ(form.pos(), QPoint(0, 0));
    placement.SavePlacement();
    EXPECT_EQ(folder.Read("Orvalo.INI"), stored);
}

TEST_F(FormPlacementTest, savesOnceAndKeepsTheRestOfTheSettingsFile) {
    folder.Write("Orvalo.INI", "[Misc]\nWorkingDir=/music/\n");
    form.move(120, 80);
    placement.SavePlacement();
    // The new section goes to the end after a blank line, and the existing lines stay as they
    // were.
    EXPECT_EQ(folder.Read("Orvalo.INI"),
              "[Misc]\nWorkingDir=/music/\n\n[WindowPlacement]\nLeft=120\nTop=80\n");

    form.move(7, 9);
    // The second save is ignored, so 120, 80 stays in the file although the form has moved to 7,
    // 9.
    placement.SavePlacement();
    const auto settings = platform::ProfileDocument::Load(folder.FilePath("Orvalo.INI"));
    EXPECT_EQ(settings.GetInt("WindowPlacement", "Left", 0), 120);
    EXPECT_EQ(settings.GetInt("WindowPlacement", "Top", 0), 80);
}

TEST_F(FormPlacementTest, switchedOffItNeitherRestoresNorSaves) {
    folder.Write("Orvalo.INI", "[WindowPlacement]\nLeft=40\nTop=50\n");
    // While inactive both calls do nothing: the form stays at 200, 100 and the file keeps 40, 50.
    placement.setActive(false);
    form.move(200, 100);
    placement.RestorePlacement();
    placement.SavePlacement();
    EXPECT_EQ(form.pos(), QPoint(200, 100));
    EXPECT_EQ(folder.Read("Orvalo.INI"), "[WindowPlacement]\nLeft=40\nTop=50\n");

    // Switched on again at the close, it saves once.
    placement.setActive(true);
    // The save skipped while inactive did not count as the one save, so this one writes 200, 100.
    placement.SavePlacement();
    EXPECT_EQ(folder.Read("Orvalo.INI"), "[WindowPlacement]\nLeft=200\nTop=100\n");
}

} // namespace
