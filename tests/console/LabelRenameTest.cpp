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
        Ac97::Close();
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
    QTest::mouseDClick(window.cdLabel, Qt::LeftButton);

    EXPECT_TRUE(EditOpen());
    EXPECT_EQ(window.nameEdit->mapToGlobal(QPoint(0, 0)), window.cdLabel->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(window.nameEdit->text(), "CD");
    EXPECT_EQ(window.nameEdit->selectedText(), "CD");
    EXPECT_EQ(window.EditedLabel, window.cdLabel);
}

TEST_F(LabelRenameTest, enterTakesTheTypedName) {
    Rename(window.cdLabel, "Drums", Qt::Key_Return);

    EXPECT_EQ(window.cdLabel->caption(), "Drums");
    EXPECT_EQ(window.cdLabel->hint(), "Drums");
    EXPECT_EQ(window.cdLabel->alignment(), Qt::AlignHCenter);
    EXPECT_FALSE(window.nameEdit->isVisible());
    EXPECT_EQ(window.EditedLabel, window.cdLabel) << "the last edited label is remembered";
}

TEST_F(LabelRenameTest, escapeDropsTheTypedNameAndTheNextRenameStartsFromTheLabel) {
    Rename(window.auxLabel, "Synth rack", Qt::Key_Return);
    ASSERT_EQ(window.auxLabel->alignment(), Qt::AlignLeft);

    Rename(window.auxLabel, "Junk", Qt::Key_Escape);

    EXPECT_EQ(window.auxLabel->caption(), "Synth rack");
    EXPECT_EQ(window.auxLabel->hint(), "Synth rack");
    EXPECT_EQ(window.auxLabel->alignment(), Qt::AlignLeft);
    EXPECT_FALSE(window.nameEdit->isVisible());
    QTest::mouseDClick(window.auxLabel, Qt::LeftButton);
    EXPECT_EQ(window.nameEdit->text(), "Synth rack");
}

TEST_F(LabelRenameTest, leavingTheBoxForAnotherControlTakesTheTypedName) {
    QTest::mouseDClick(window.videoLabel, Qt::LeftButton);
    QTest::keyClicks(window.nameEdit, "Tape");

    QTest::mouseClick(window.lineMute, Qt::LeftButton);

    EXPECT_EQ(window.videoLabel->caption(), "Tape");
    EXPECT_EQ(window.videoLabel->hint(), "Tape");
    EXPECT_FALSE(window.nameEdit->isVisible());
}

TEST_F(LabelRenameTest, doubleClickOnAnotherLabelMovesTheBoxAndDropsTheFirstName) {
    QTest::mouseDClick(window.cdLabel, Qt::LeftButton);
    QTest::keyClicks(window.nameEdit, "Drums");

    QTest::mouseDClick(window.masterLabel, Qt::LeftButton);

    EXPECT_TRUE(EditOpen());
    EXPECT_EQ(window.nameEdit->mapToGlobal(QPoint(0, 0)), window.masterLabel->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(window.nameEdit->text(), "Line Out");
    EXPECT_EQ(window.cdLabel->caption(), "CD");
    QTest::keyClicks(window.nameEdit, "Mains");
    QTest::keyClick(window.nameEdit, Qt::Key_Return);
    EXPECT_EQ(window.masterLabel->caption(), "Mains");
    EXPECT_EQ(window.cdLabel->caption(), "CD");
}

TEST_F(LabelRenameTest, emptyNameIsAcceptedAndCentred) {
    Rename(window.pcmLabel, "A name far too wide", Qt::Key_Return);
    ASSERT_EQ(window.pcmLabel->alignment(), Qt::AlignLeft);

    QTest::mouseDClick(window.pcmLabel, Qt::LeftButton);
    QTest::keyClick(window.nameEdit, Qt::Key_Backspace);
    QTest::keyClick(window.nameEdit, Qt::Key_Return);

    EXPECT_EQ(window.pcmLabel->caption(), "");
    EXPECT_EQ(window.pcmLabel->hint(), "");
    EXPECT_EQ(window.pcmLabel->alignment(), Qt::AlignHCenter);
}

TEST_F(LabelRenameTest, nameWiderThanFortyOnePixelsIsLeftJustified) {
    ASSERT_EQ(window.micLabel->width(), 41);
    desktop.textMeasure.SetWidth("Exactly", 41);
    desktop.textMeasure.SetWidth("Exactly!", 42);

    window.SetChannelLabel("Exactly", window.micLabel);
    EXPECT_EQ(window.micLabel->alignment(), Qt::AlignHCenter);
    window.SetChannelLabel("Exactly!", window.micLabel);
    EXPECT_EQ(window.micLabel->alignment(), Qt::AlignLeft);
    EXPECT_EQ(window.micLabel->hint(), "Exactly!");
    window.SetChannelLabel("Mic", window.micLabel);
    EXPECT_EQ(window.micLabel->alignment(), Qt::AlignHCenter);
}

TEST_F(LabelRenameTest, namedLabelIsSetWhateverTheBoxHolds) {
    QTest::mouseDClick(window.auxLabel, Qt::LeftButton);
    QTest::keyClicks(window.nameEdit, "Junk");

    window.SetChannelLabel("Drums", window.cdLabel);

    EXPECT_EQ(window.cdLabel->caption(), "Drums");
    EXPECT_EQ(window.cdLabel->hint(), "Drums");
    EXPECT_EQ(window.auxLabel->caption(), "Aux");
}

TEST_F(LabelRenameTest, commitBeforeAnyRenameChangesNothing) {
    window.nameEdit->setText("Stray");
    window.SetChannelLabel(QString(), nullptr);
    window.nameEditExit();

    for (widgets::StripLabel* label :
         {window.LineName, window.cdLabel, window.auxLabel, window.videoLabel, window.micLabel,
          window.pcmLabel, window.inputLabel, window.masterLabel}) {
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
    QFont font = window.LineName->font();
    font.setPixelSize(8);
    window.LineName->setFont(font);

    window.SetChannelLabel("Fivee", window.LineName); // 40 px in the label's font
    EXPECT_EQ(window.LineName->alignment(), Qt::AlignHCenter);
    font.setPixelSize(9);
    window.LineName->setFont(font);
    window.SetChannelLabel("Fivee", window.LineName); // 45 px
    EXPECT_EQ(window.LineName->alignment(), Qt::AlignLeft);
}

} // namespace
