/*
 * Drives the renaming of strip labels through the console window: a double-click lays one shared
 * edit box over the label, Return or a loss of focus takes the typed name, and Escape or a
 * double-click on another label drops it. The window has to be active before keys are sent, so
 * SetUp waits for that; the tests then send events, mostly through Rename, and read the label's
 * caption, hint and alignment back. As the box is shared, several tests check which label a commit
 * lands on. The measuring test at the end builds its own window, with a text measure of its own.
 */
#include "platform/gui/TextMeasure.h"
#include "support/gui/DeskControls.h"
#include "tests/console/DeskActions.h"
#include "widgets/NameEdit.h"
#include "widgets/StripLabel.h"
#include "widgets/Switch.h"

#include <QApplication>
#include <QTest>

namespace {

// Renaming needs real keyboard focus, so the window is shown and active. The labels never touch the
// codec; the channel is handed back so the window's own activation can open it.
class LabelRenameTest : public DeskActionsTest {
protected:
    void SetUp() override {
        window.session().Codec().Close();
        window.show();
        // A fatal failure in SetUp keeps the test body from running, so no test types into a
        // window that cannot hold the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Opening the box selects the old name, so the typed text replaces it instead of being added
    // to it. The finishing key decides the outcome: Return takes the name, Escape drops it.
    void Rename(widgets::StripLabel* label, const QString& typed, Qt::Key finish) {
        QTest::mouseDClick(label, Qt::LeftButton);
        QTest::keyClicks(RenameField(window), typed);
        QTest::keyClick(RenameField(window), finish);
    }

    // Visibility alone would also pass for a box that was shown without getting the focus, and the
    // user could not type into that one.
    bool EditOpen() const { return RenameField(window)->isVisible() && RenameField(window)->hasFocus(); }
};

TEST_F(LabelRenameTest, doubleClickOpensTheBoxOverTheLabelWithItsNameSelected) {
    QTest::mouseDClick(window.view(desk::Cd).Controls().label, Qt::LeftButton);

    EXPECT_TRUE(EditOpen());
    // Global coordinates make the two positions comparable whatever parents the widgets have.
    EXPECT_EQ(RenameField(window)->mapToGlobal(QPoint(0, 0)),
              window.view(desk::Cd).Controls().label->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(RenameField(window)->text(), "CD");
    EXPECT_EQ(RenameField(window)->selectedText(), "CD");
}

TEST_F(LabelRenameTest, enterTakesTheTypedName) {
    Rename(window.view(desk::Cd).Controls().label, "Drums", Qt::Key_Return);

    EXPECT_EQ(window.view(desk::Cd).Controls().label->caption(), "Drums");
    EXPECT_EQ(window.view(desk::Cd).Controls().label->hint(), "Drums");
    EXPECT_EQ(window.view(desk::Cd).Controls().label->alignment(), Qt::AlignHCenter);
    EXPECT_FALSE(RenameField(window)->isVisible());
    // The box is hidden by now, so the text is set and the signal emitted directly. The commit
    // must still reach the Cd label, as closing the box does not forget its target.
    RenameField(window)->setText("Kit");
    emit RenameField(window)->returnPressed();
    EXPECT_EQ(window.view(desk::Cd).Controls().label->caption(), "Kit")
        << "the last edited label is remembered";
}

TEST_F(LabelRenameTest, escapeDropsTheTypedNameAndTheNextRenameStartsFromTheLabel) {
    // A name other than the initial "Aux" is committed first, so the Escape below is seen to leave
    // the label's present name and not to bring back the starting one.
    Rename(window.view(desk::Aux).Controls().label, "Synth rack", Qt::Key_Return);
    ASSERT_EQ(window.view(desk::Aux).Controls().label->alignment(), Qt::AlignLeft);

    Rename(window.view(desk::Aux).Controls().label, "Junk", Qt::Key_Escape);

    EXPECT_EQ(window.view(desk::Aux).Controls().label->caption(), "Synth rack");
    EXPECT_EQ(window.view(desk::Aux).Controls().label->hint(), "Synth rack");
    EXPECT_EQ(window.view(desk::Aux).Controls().label->alignment(), Qt::AlignLeft);
    EXPECT_FALSE(RenameField(window)->isVisible());
    // Opening fills the box from the label again, so the "Junk" typed before must not show up
    // here.
    QTest::mouseDClick(window.view(desk::Aux).Controls().label, Qt::LeftButton);
    EXPECT_EQ(RenameField(window)->text(), "Synth rack");
}

TEST_F(LabelRenameTest, leavingTheBoxForAnotherControlTakesTheTypedName) {
    QTest::mouseDClick(window.view(desk::Video).Controls().label, Qt::LeftButton);
    QTest::keyClicks(RenameField(window), "Tape");

    // The click takes the focus away from the box, and that alone commits the name; no key ends
    // the edit.
    QTest::mouseClick(window.view(desk::Line).Controls().mute, Qt::LeftButton);

    EXPECT_EQ(window.view(desk::Video).Controls().label->caption(), "Tape");
    EXPECT_EQ(window.view(desk::Video).Controls().label->hint(), "Tape");
    EXPECT_FALSE(RenameField(window)->isVisible());
}

TEST_F(LabelRenameTest, doubleClickOnAnotherLabelMovesTheBoxAndDropsTheFirstName) {
    QTest::mouseDClick(window.view(desk::Cd).Controls().label, Qt::LeftButton);
    QTest::keyClicks(RenameField(window), "Drums");

    // Labels do not take the focus, so the box keeps it and no commit is caused by leaving. The
    // box gets a new target and a new text, which is how "Drums" is lost.
    QTest::mouseDClick(window.view(desk::Master).Controls().label, Qt::LeftButton);

    EXPECT_TRUE(EditOpen());
    EXPECT_EQ(RenameField(window)->mapToGlobal(QPoint(0, 0)),
              window.view(desk::Master).Controls().label->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(RenameField(window)->text(), "Line Out");
    EXPECT_EQ(window.view(desk::Cd).Controls().label->caption(), "CD");
    QTest::keyClicks(RenameField(window), "Mains");
    QTest::keyClick(RenameField(window), Qt::Key_Return);
    EXPECT_EQ(window.view(desk::Master).Controls().label->caption(), "Mains");
    EXPECT_EQ(window.view(desk::Cd).Controls().label->caption(), "CD");
}

TEST_F(LabelRenameTest, emptyNameIsAcceptedAndCentred) {
    // Starting from a left-justified name makes sure that the centring checked at the end comes
    // from the empty name.
    Rename(window.view(desk::Pcm).Controls().label, "A name far too wide", Qt::Key_Return);
    ASSERT_EQ(window.view(desk::Pcm).Controls().label->alignment(), Qt::AlignLeft);

    QTest::mouseDClick(window.view(desk::Pcm).Controls().label, Qt::LeftButton);
    // One Backspace is enough to clear the long name, because all of it is selected when the box
    // opens.
    QTest::keyClick(RenameField(window), Qt::Key_Backspace);
    QTest::keyClick(RenameField(window), Qt::Key_Return);

    EXPECT_EQ(window.view(desk::Pcm).Controls().label->caption(), "");
    EXPECT_EQ(window.view(desk::Pcm).Controls().label->hint(), "");
    EXPECT_EQ(window.view(desk::Pcm).Controls().label->alignment(), Qt::AlignHCenter);
}

TEST_F(LabelRenameTest, nameWiderThanFortyOnePixelsIsLeftJustified) {
    // The limit is the label's own width. The fake measure is told to report 41 for the first
    // name, which just fits and is centred, and 42 for the second, which is one pixel too wide and
    // goes to the left.
    ASSERT_EQ(window.view(desk::Mic).Controls().label->width(), 41);
    desktop.textMeasure.SetWidth("Exactly", 41);
    desktop.textMeasure.SetWidth("Exactly!", 42);

    Rename(window.view(desk::Mic).Controls().label, "Exactly", Qt::Key_Return);
    EXPECT_EQ(window.view(desk::Mic).Controls().label->alignment(), Qt::AlignHCenter);
    Rename(window.view(desk::Mic).Controls().label, "Exactly!", Qt::Key_Return);
    EXPECT_EQ(window.view(desk::Mic).Controls().label->alignment(), Qt::AlignLeft);
    EXPECT_EQ(window.view(desk::Mic).Controls().label->hint(), "Exactly!");
    // The alignment is worked out again at each commit, so a short name after a wide one must be
    // centred again.
    Rename(window.view(desk::Mic).Controls().label, "Mic", Qt::Key_Return);
    EXPECT_EQ(window.view(desk::Mic).Controls().label->alignment(), Qt::AlignHCenter);
}

TEST_F(LabelRenameTest, namedLabelIsSetWhateverTheBoxHolds) {
    // The box stays open on Aux with uncommitted text while another strip is named from the desk;
    // neither may disturb the other.
    QTest::mouseDClick(window.view(desk::Aux).Controls().label, Qt::LeftButton);
    QTest::keyClicks(RenameField(window), "Junk");

    // As a snapshot names a strip.
    window.session().Desk().SetLabel(desk::Cd, "Drums");

    EXPECT_EQ(window.view(desk::Cd).Controls().label->caption(), "Drums");
    EXPECT_EQ(window.view(desk::Cd).Controls().label->hint(), "Drums");
    EXPECT_EQ(window.view(desk::Aux).Controls().label->caption(), "Aux");
}

TEST_F(LabelRenameTest, commitBeforeAnyRenameChangesNothing) {
    // No label has been double-clicked yet, so neither Return nor leaving the box has a target to
    // write to.
    RenameField(window)->setText("Stray");
    emit RenameField(window)->returnPressed();
    emit RenameField(window)->left();

    for (widgets::StripLabel* label :
         {window.view(desk::Line).Controls().label, window.view(desk::Cd).Controls().label,
          window.view(desk::Aux).Controls().label, window.view(desk::Video).Controls().label,
          window.view(desk::Mic).Controls().label, window.view(desk::Pcm).Controls().label,
          window.view(desk::Input).Controls().label, window.view(desk::Master).Controls().label}) {
        EXPECT_NE(label->caption(), "Stray");
    }
}

// Widths grow with the font's pixel size, so only a measurement in the label's own font gives the label's
// verdict.
class FontSizedMeasure : public platform::TextMeasure {
public:
    int TextWidth(const QFont& font, const QString& text) const override {
        // pixelSize() is -1 for a font set in points, hence the fallback. Five characters at 8
        // pixels give 40, at 9 pixels 45.
        return static_cast<int>(text.size()) * (font.pixelSize() > 0 ? font.pixelSize() : font.pointSize());
    }
};

TEST(LabelMeasureTest, widthIsMeasuredInTheLabelsFont) {
    TempProgramFolder programFolder;
    FakePlatform desktop;
    // Declared before the window, so that it is destroyed after the window that was built on it.
    FontSizedMeasure measure;
    platform::Platform platform{desktop.messageBox, desktop.pointer, desktop.fileDialogs, measure,
                                desktop.surfacePorts};
    TfrmMain window(platform);
    QFont font = window.view(desk::Line).Controls().label->font();
    font.setPixelSize(8);
    window.view(desk::Line).Controls().label->setFont(font);

    // The window is not shown in this test, so the signals that a double-click and Return lead to
    // are emitted directly instead of sending mouse and key events.
    const auto rename = [&window] {
        emit window.view(desk::Line).Controls().label->doubleClicked();
        RenameField(window)->setText("Fivee");
        emit RenameField(window)->returnPressed();
    };
    rename(); // 40 px in the label's font
    EXPECT_EQ(window.view(desk::Line).Controls().label->alignment(), Qt::AlignHCenter);
    font.setPixelSize(9);
    window.view(desk::Line).Controls().label->setFont(font);
    rename(); // the same name again, now 45 px
    EXPECT_EQ(window.view(desk::Line).Controls().label->alignment(), Qt::AlignLeft);
}

} // namespace
