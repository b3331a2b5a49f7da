#include "platform/gui/TextMeasure.h"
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
        window.Codec().Close();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void Rename(widgets::StripLabel* label, const QString& typed, Qt::Key finish) {
        QTest::mouseDClick(label, Qt::LeftButton);
        QTest::keyClicks(window.nameEdit, typed);
        QTest::keyClick(window.nameEdit, finish);
    }

    bool EditOpen() const { return window.nameEdit->isVisible() && window.nameEdit->hasFocus(); }
};

TEST_F(LabelRenameTest, doubleClickOpensTheBoxOverTheLabelWithItsNameSelected) {
    QTest::mouseDClick(window.Controls(desk::Cd).label, Qt::LeftButton);

    EXPECT_TRUE(EditOpen());
    EXPECT_EQ(window.nameEdit->mapToGlobal(QPoint(0, 0)),
              window.Controls(desk::Cd).label->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(window.nameEdit->text(), "CD");
    EXPECT_EQ(window.nameEdit->selectedText(), "CD");
    EXPECT_EQ(window.EditedLabel, window.Controls(desk::Cd).label);
}

TEST_F(LabelRenameTest, enterTakesTheTypedName) {
    Rename(window.Controls(desk::Cd).label, "Drums", Qt::Key_Return);

    EXPECT_EQ(window.Controls(desk::Cd).label->caption(), "Drums");
    EXPECT_EQ(window.Controls(desk::Cd).label->hint(), "Drums");
    EXPECT_EQ(window.Controls(desk::Cd).label->alignment(), Qt::AlignHCenter);
    EXPECT_FALSE(window.nameEdit->isVisible());
    EXPECT_EQ(window.EditedLabel, window.Controls(desk::Cd).label) << "the last edited label is remembered";
}

TEST_F(LabelRenameTest, escapeDropsTheTypedNameAndTheNextRenameStartsFromTheLabel) {
    Rename(window.Controls(desk::Aux).label, "Synth rack", Qt::Key_Return);
    ASSERT_EQ(window.Controls(desk::Aux).label->alignment(), Qt::AlignLeft);

    Rename(window.Controls(desk::Aux).label, "Junk", Qt::Key_Escape);

    EXPECT_EQ(window.Controls(desk::Aux).label->caption(), "Synth rack");
    EXPECT_EQ(window.Controls(desk::Aux).label->hint(), "Synth rack");
    EXPECT_EQ(window.Controls(desk::Aux).label->alignment(), Qt::AlignLeft);
    EXPECT_FALSE(window.nameEdit->isVisible());
    QTest::mouseDClick(window.Controls(desk::Aux).label, Qt::LeftButton);
    EXPECT_EQ(window.nameEdit->text(), "Synth rack");
}

TEST_F(LabelRenameTest, leavingTheBoxForAnotherControlTakesTheTypedName) {
    QTest::mouseDClick(window.Controls(desk::Video).label, Qt::LeftButton);
    QTest::keyClicks(window.nameEdit, "Tape");

    QTest::mouseClick(window.Controls(desk::Line).mute, Qt::LeftButton);

    EXPECT_EQ(window.Controls(desk::Video).label->caption(), "Tape");
    EXPECT_EQ(window.Controls(desk::Video).label->hint(), "Tape");
    EXPECT_FALSE(window.nameEdit->isVisible());
}

TEST_F(LabelRenameTest, doubleClickOnAnotherLabelMovesTheBoxAndDropsTheFirstName) {
    QTest::mouseDClick(window.Controls(desk::Cd).label, Qt::LeftButton);
    QTest::keyClicks(window.nameEdit, "Drums");

    QTest::mouseDClick(window.Controls(desk::Master).label, Qt::LeftButton);

    EXPECT_TRUE(EditOpen());
    EXPECT_EQ(window.nameEdit->mapToGlobal(QPoint(0, 0)),
              window.Controls(desk::Master).label->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(window.nameEdit->text(), "Line Out");
    EXPECT_EQ(window.Controls(desk::Cd).label->caption(), "CD");
    QTest::keyClicks(window.nameEdit, "Mains");
    QTest::keyClick(window.nameEdit, Qt::Key_Return);
    EXPECT_EQ(window.Controls(desk::Master).label->caption(), "Mains");
    EXPECT_EQ(window.Controls(desk::Cd).label->caption(), "CD");
}

TEST_F(LabelRenameTest, emptyNameIsAcceptedAndCentred) {
    Rename(window.Controls(desk::Pcm).label, "A name far too wide", Qt::Key_Return);
    ASSERT_EQ(window.Controls(desk::Pcm).label->alignment(), Qt::AlignLeft);

    QTest::mouseDClick(window.Controls(desk::Pcm).label, Qt::LeftButton);
    QTest::keyClick(window.nameEdit, Qt::Key_Backspace);
    QTest::keyClick(window.nameEdit, Qt::Key_Return);

    EXPECT_EQ(window.Controls(desk::Pcm).label->caption(), "");
    EXPECT_EQ(window.Controls(desk::Pcm).label->hint(), "");
    EXPECT_EQ(window.Controls(desk::Pcm).label->alignment(), Qt::AlignHCenter);
}

TEST_F(LabelRenameTest, nameWiderThanFortyOnePixelsIsLeftJustified) {
    ASSERT_EQ(window.Controls(desk::Mic).label->width(), 41);
    desktop.textMeasure.SetWidth("Exactly", 41);
    desktop.textMeasure.SetWidth("Exactly!", 42);

    window.SetChannelLabel("Exactly", window.Controls(desk::Mic).label);
    EXPECT_EQ(window.Controls(desk::Mic).label->alignment(), Qt::AlignHCenter);
    window.SetChannelLabel("Exactly!", window.Controls(desk::Mic).label);
    EXPECT_EQ(window.Controls(desk::Mic).label->alignment(), Qt::AlignLeft);
    EXPECT_EQ(window.Controls(desk::Mic).label->hint(), "Exactly!");
    window.SetChannelLabel("Mic", window.Controls(desk::Mic).label);
    EXPECT_EQ(window.Controls(desk::Mic).label->alignment(), Qt::AlignHCenter);
}

TEST_F(LabelRenameTest, namedLabelIsSetWhateverTheBoxHolds) {
    QTest::mouseDClick(window.Controls(desk::Aux).label, Qt::LeftButton);
    QTest::keyClicks(window.nameEdit, "Junk");

    window.SetChannelLabel("Drums", window.Controls(desk::Cd).label);

    EXPECT_EQ(window.Controls(desk::Cd).label->caption(), "Drums");
    EXPECT_EQ(window.Controls(desk::Cd).label->hint(), "Drums");
    EXPECT_EQ(window.Controls(desk::Aux).label->caption(), "Aux");
}

TEST_F(LabelRenameTest, commitBeforeAnyRenameChangesNothing) {
    window.nameEdit->setText("Stray");
    window.SetChannelLabel(QString(), nullptr);
    window.nameEditExit();

    for (widgets::StripLabel* label :
         {window.Controls(desk::Line).label, window.Controls(desk::Cd).label,
          window.Controls(desk::Aux).label, window.Controls(desk::Video).label,
          window.Controls(desk::Mic).label, window.Controls(desk::Pcm).label,
          window.Controls(desk::Input).label, window.Controls(desk::Master).label}) {
        EXPECT_NE(label->caption(), "Stray");
    }
}

// Widths grow with the font's pixel size, so only a measurement in the label's own font gives the label's
// verdict.
class FontSizedMeasure : public platform::TextMeasure {
public:
    int TextWidth(const QFont& font, const QString& text) const override {
        return static_cast<int>(text.size()) * (font.pixelSize() > 0 ? font.pixelSize() : font.pointSize());
    }
};

TEST(LabelMeasureTest, widthIsMeasuredInTheLabelsFont) {
    TempProgramFolder programFolder;
    FakePlatform desktop;
    FontSizedMeasure measure;
    platform::Platform platform{desktop.messageBox, desktop.pointer, desktop.fileDialogs, measure,
                                desktop.surfacePorts};
    TfrmMain window(platform);
    QFont font = window.Controls(desk::Line).label->font();
    font.setPixelSize(8);
    window.Controls(desk::Line).label->setFont(font);

    window.SetChannelLabel("Fivee", window.Controls(desk::Line).label); // 40 px in the label's font
    EXPECT_EQ(window.Controls(desk::Line).label->alignment(), Qt::AlignHCenter);
    font.setPixelSize(9);
    window.Controls(desk::Line).label->setFont(font);
    window.SetChannelLabel("Fivee", window.Controls(desk::Line).label); // 45 px
    EXPECT_EQ(window.Controls(desk::Line).label->alignment(), Qt::AlignLeft);
}

} // namespace
