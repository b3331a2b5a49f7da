#include "CardConsoleFixture.h"
#include "platform/Profile.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/StripLabel.h"
#include "widgets/Switch.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace {

using FaultDrill = CardConsoleFixture;

// The desk the user left at the last close.
constexpr char kLastDesk[] = "[MUTES]\nMaster=0\nLine=0\nCd=0\n[MISC]\nRecord Source=1\n"
                             "[VOLUMES]\nLine=20\nCd=12\nMaster=25\n[PANS]\nLine=-10\n"
                             "[LABELS]\nLine=Guitar\n";

using Registers = std::array<std::uint16_t, driver::kCodecRegisterCount>;

// Moves one of everything the user can move: a fader, a knob, a mute, a record source, a name.
void UseEveryKindOfControl(TfrmMain& w) {
    w.view(desk::Line).Controls().fader->setValue(9);
    w.view(desk::Cd).Controls().knob->setInactiveGlyph(22);
    w.view(desk::Cd).UpdatePan();
    w.view(desk::Video).Controls().mute->setStateOn(true);
    w.session().Desk().SelectRecordSource(desk::RowOf(desk::Aux).recordSource);
    w.session().Desk().SetLabel(desk::Aux, QStringLiteral("Bass"));
}

void ExpectControlsAsUsed(const TfrmMain& w) {
    EXPECT_EQ(w.view(desk::Line).Controls().fader->value(), 9);
    EXPECT_EQ(w.view(desk::Cd).Controls().knob->inactiveGlyph(), 22);
    EXPECT_TRUE(w.view(desk::Video).Controls().mute->stateOn());
    EXPECT_TRUE(w.view(desk::Aux).Controls().record->stateOn());
    EXPECT_FALSE(w.view(desk::Cd).Controls().record->stateOn());
    EXPECT_EQ(w.view(desk::Aux).Controls().label->caption(), QStringLiteral("Bass"));
}

TEST_F(FaultDrill, codecNotReadyAtStartShowsTheBoxOnceAndTheConsoleWritesNothingUntilItIsReady) {
    programFolder.Write("Last.ovs", kLastDesk);
    CardTool({"fault", "not-ready"});
    const Registers atPowerOn = Card().registers;

    Start();
    EXPECT_EQ(codecBoxes, std::vector<std::string>{"AC97 VXD Handler: FATAL: AC97 Codec not ready?"});
    // The start-up went on: the last desk is on the controls, and no other box came.
    EXPECT_EQ(window->view(desk::Line).Controls().fader->value(), 20);
    EXPECT_EQ(window->view(desk::Line).Controls().label->caption(), QStringLiteral("Guitar"));
    EXPECT_TRUE(window->view(desk::Cd).Controls().record->stateOn());
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
    // One ready wait gave up, at the reset; the restore's writes after it did not wait again.
    EXPECT_GE(ticks, 505u);
    EXPECT_LT(ticks, 1000u);

    UseEveryKindOfControl(*window);
    ExpectControlsAsUsed(*window);
    EXPECT_EQ(Card().registers, atPowerOn);
    EXPECT_LT(ticks, 1000u);

    CardTool({"fault", "none"});
    window->view(desk::Aux).Controls().fader->setValue(3);
    // A change once the codec is ready writes it; the mute the start-up could not send is still the codec's
    // power-on mute.
    EXPECT_EQ(Register(Card(), 0x16), 0x8000 | 0x1C1C);

    Close();
    EXPECT_EQ(codecBoxes.size(), 1u);
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
    const auto saved = platform::ProfileDocument::Load(programFolder.FilePath("Last.ovs"));
    EXPECT_EQ(saved.GetInt("VOLUMES", "Line", -1), 9);
    EXPECT_EQ(saved.GetInt("VOLUMES", "Aux", -1), 3);
}

TEST_F(FaultDrill, failingCardDuringUseKeepsTheControlsReportsNothingAndTheNextChangeAfterRecoveryWrites) {
    programFolder.Write("Last.ovs", kLastDesk);
    Start();
    ASSERT_TRUE(codecBoxes.empty());
    CardTool({"fault", "fail"});
    const Registers beforeFailure = Card().registers;

    UseEveryKindOfControl(*window);
    ExpectControlsAsUsed(*window);
    EXPECT_EQ(Card().registers, beforeFailure);
    EXPECT_TRUE(codecBoxes.empty());
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());

    // A save while the card fails still holds what only the controls know: levels, pans and names.
    const QString snapshot = QString::fromStdString(programFolder.FilePath("during-failure.ovs"));
    EXPECT_TRUE(window->session().Snapshots().SaveSnapshot(snapshot));
    const auto saved = platform::ProfileDocument::Load(snapshot.toStdString());
    EXPECT_EQ(saved.GetInt("VOLUMES", "Line", -1), 9);
    EXPECT_EQ(saved.GetInt("VOLUMES", "Master", -1), 25);
    EXPECT_EQ(saved.GetInt("PANS", "Cd", -1), 14);
    EXPECT_EQ(saved.GetInt("PANS", "Line", 0), -10);
    EXPECT_EQ(saved.Get("LABELS", "Aux"), "Bass");
    EXPECT_EQ(saved.Get("LABELS", "Line"), "Guitar");

    CardTool({"fault", "none"});
    window->view(desk::Cd).Controls().fader->setValue(3);
    // Pan +14 on CD takes the left side down from the level; the right keeps it.
    const std::uint16_t cd = Register(Card(), 0x12);
    EXPECT_NE(cd, beforeFailure[0x12 / 2]);
    EXPECT_EQ(cd & 0x001F, 31 - 3);
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
}

enum class Damage { Deleted, Emptied, Truncated, Overwritten, Replaced };

struct DamageCase {
    const char* name;
    Damage damage;
};

class StateFileDamage : public CardConsoleFixture, public ::testing::WithParamInterface<DamageCase> {
protected:
    void DamageStateFile() {
        const std::filesystem::path file = runtime.CardFile();
        switch (GetParam().damage) {
        case Damage::Deleted:
            std::filesystem::remove(file);
            break;
        case Damage::Emptied:
            std::filesystem::resize_file(file, 0);
            break;
        case Damage::Truncated:
            std::filesystem::resize_file(file, 10);
            break;
        case Damage::Overwritten: {
            std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
            out << std::string(sizeof(driver::CardState), '\xA5');
            break;
        }
        case Damage::Replaced: {
            const std::filesystem::path other = file.string() + ".new";
            std::ofstream(other, std::ios::binary) << "not a card";
            std::filesystem::rename(other, file);
            break;
        }
        }
    }
};

TEST_P(StateFileDamage, nextRequestSeesAPowerOnCard) {
    programFolder.Write("Last.ovs", "[VOLUMES]\nLine=20\nCd=12\n");
    Start();
    window->view(desk::Line).Controls().fader->setValue(31);
    window->view(desk::Master).Controls().mute->setStateOn(true);
    ASSERT_NE(Card().registers, driver::PowerOnCard().registers);

    DamageStateFile();
    window->view(desk::Cd).Controls().fader->setValue(3);

    const driver::CardState card = Card();
    EXPECT_TRUE(driver::IsValidCardState(card));
    const driver::CardState powerOn = driver::PowerOnCard();
    for (int reg = 0; reg < 0x80; reg += 2) {
        if (reg != 0x12) {
            EXPECT_EQ(Register(card, reg), Register(powerOn, reg)) << "register " << reg;
        }
    }
    // The change landed on the new card, whose CD input is muted at power-on.
    EXPECT_EQ(Register(card, 0x12), 0x8000 | 0x1C1C);
    EXPECT_TRUE(std::filesystem::is_regular_file(runtime.CardFile()));

    window->view(desk::Line).Controls().fader->setValue(30);
    EXPECT_EQ(Register(Card(), 0x10) & 0x1F1F, 0x0101);
    EXPECT_TRUE(codecBoxes.empty());
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(WhileTheConsoleRuns, StateFileDamage,
                         ::testing::Values(DamageCase{"deleted", Damage::Deleted},
                                           DamageCase{"emptied", Damage::Emptied},
                                           DamageCase{"truncated", Damage::Truncated},
                                           DamageCase{"overwritten", Damage::Overwritten},
                                           DamageCase{"replaced", Damage::Replaced}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
