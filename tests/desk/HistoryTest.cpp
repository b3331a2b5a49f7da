/*
 * Makes changes on a desk, walks back and forth through the history and compares the whole state,
 * the step names and the codec's registers at each point. The history watches the desk by itself:
 * tests only call the desk, or change the card and let the desk follow, and then look at which
 * steps came of it. Time comes from a clock the tests move by hand, so joining level changes can
 * be checked to the millisecond without waiting. The fixture's desk has level 31 on the strips
 * these tests move.
 */
#include "desk/History.h"

#include "codec/Ac97.h"
#include "support/core/FakeCard.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

// Undo and redo without any window: what a step is, how level changes join, and that undoing puts the desk
// and the codec back through the desk's own operations without the card's echo becoming a step.
namespace {

constexpr std::uint8_t LineRegister = 0x10;
constexpr std::uint8_t CdRegister = 0x12;
constexpr std::uint8_t AuxRegister = 0x16;
constexpr std::uint8_t RecordSelectRegister = 0x1A;
constexpr std::uint16_t MuteBit = 0x8000;

// The whole state as one line, so that a failure shows what differs.
std::string Show(const desk::DeskState& state) {
    std::ostringstream out;
    for (const desk::StripRow& row : desk::Strips) {
        const desk::StripState& strip = state.strips[row.strip];
        // The label is part of the line because a rename is a step too and must come back on undo.
        out << row.key << ':' << strip.level << '/' << strip.frame << (strip.mute ? " M" : " -")
            << (strip.muteMemory ? 'm' : '-') << (strip.solo ? 'S' : '-') << ' ' << strip.label.toStdString()
            << "; ";
    }
    out << "rec " << state.recordSource << " boost " << state.micBoost << " loop " << state.loopback
        << " mic2 " << state.mic2 << " 3d " << state.threeDee;
    return out.str();
}

class HistoryTest : public ::testing::Test {
protected:
    HistoryTest() {
        // The codec has to be open before the desk looks at the card. That look makes no step, so
        // each test starts with an empty history.
        install.codec.Open();
        desk.FollowCard(); // the first look only learns the card
        card.clearRecords();
    }

    void Advance(int ms) { now += std::chrono::milliseconds(ms); }
    std::string Desk() const { return Show(desk.State()); }
    // Another program's write, as the desk follows it when the card's notice wakes it.
    void Outside(std::uint8_t reg, std::uint16_t value) {
        card.setReg(reg, value);
        desk.FollowCard();
    }
    int Undos() {
        // This counts by really undoing, so the desk is left at the oldest state and the steps
        // become redo steps. With nothing to undo it returns 0.
        int count = 0;
        for (; history.CanUndo(); ++count) {
            history.Undo();
        }
        return count;
    }

    FakeCard card;
    FakeCard::Install install{card};
    desk::Desk desk{install.codec};
    // The clock stands still until Advance moves it, so changes without an Advance between them
    // happen at the same instant. It is declared before the history, whose clock function reads
    // it.
    std::chrono::steady_clock::time_point now{};
    desk::History history{desk, [this] { return now; }};
};

TEST_F(HistoryTest, eachChangeIsOneStepNamedAsAUserWouldAndGoesBackAndForthWhole) {
    // Aux is muted before the history is cleared, so the mute must survive every undo below. It
    // also gives the solo cases a strip whose memory is set.
    desk.SetMute(desk::Aux, true);
    history.Clear();
    const std::string start = Desk();
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // A step is named after the strip's shown name, so Pcm appears as Emu Out. Switching a solo on
    // or off gives the same text.
    const Case cases[] = {
        {"Line level", [&] { desk.SetLevel(desk::Line, 20); }},
        {"Emu Out pan", [&] { desk.SetPan(desk::Pcm, 3); }},
        {"CD mute", [&] { desk.SetMute(desk::Cd, true); }},
        {"Emu In mute", [&] { desk.SetMute(desk::Input, true); }},
        {"Solo Aux", [&] { desk.SetSolo(desk::Aux, true); }},
        {"Solo Aux", [&] { desk.SetSolo(desk::Aux, false); }},
        {"Record source", [&] { desk.SelectRecordSource(1); }},
        {"Record source", [&] { desk.SelectRecordSource(desk::StereoMixSource); }},
        {"3D mode", [&] { desk.Set3DMode(2); }},
        {"Mic boost", [&] { desk.SetMicBoost(true); }},
        {"In-2-Out", [&] { desk.SetLoopback(true); }},
        {"Mic input", [&] { desk.SetMicInput(true); }},
        {"Rename Video", [&] { desk.SetLabel(desk::Video, QStringLiteral("Drums")); }},
        {"Line Out level", [&] { desk.SetLevel(desk::Master, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = Desk();
        c.change();
        const std::string after = Desk();
        // A case that changed nothing would make no step, and the checks below would then look at
        // the step before it.
        ASSERT_NE(after, before);
        EXPECT_EQ(history.UndoText().toStdString(), c.what);

        history.Undo();
        EXPECT_EQ(Desk(), before);
        EXPECT_EQ(history.RedoText().toStdString(), c.what);
        history.Redo();
        EXPECT_EQ(Desk(), after);
        EXPECT_FALSE(history.CanRedo());
        // Five seconds keep any case from joining the one before it.
        Advance(5000);
    }
    // Undo and redo above left exactly one step for each case, so the count equals the table's
    // size.
    EXPECT_EQ(Undos(), static_cast<int>(std::size(cases)));
    EXPECT_EQ(Desk(), start) << "as far back as the clearing, and no further";
}

TEST_F(HistoryTest, undoWritesTheCodecAndReportsTheChangeAsAnyOperationDoes) {
    desk.SetLevel(desk::Line, 20);
    // Level and pan of one strip are separate controls, so they stay two steps although no time
    // passes between them.
    desk.SetPan(desk::Line, 10);
    desk.Set3DMode(2);
    const std::uint16_t line = card.reg(LineRegister);
    int reported = 0;
    // Connected only now, the counter leaves out the changes above and sees what undo and redo
    // report.
    QObject::connect(&desk, &desk::Desk::stripChanged, [&] { ++reported; });

    history.Undo();
    history.Undo();
    EXPECT_EQ(card.reg(0x20) & 0x2000, 0) << "3D off again";
    EXPECT_EQ(card.reg(0x22), 0);
    // Level 20 is an attenuation of 31 - 20 = 11, or 0x0B, on both sides once the pan is undone.
    EXPECT_EQ(card.reg(LineRegister), 0x0B0B) << "Line at 20, centred";
    // Undoing the 3D mode touches no strip, so the single report belongs to the pan.
    EXPECT_EQ(reported, 1);

    history.Redo();
    EXPECT_EQ(card.reg(LineRegister), line);
    EXPECT_EQ(reported, 2);
}

TEST_F(HistoryTest, aLevelMovingLessThanASecondApartIsOneStepPerControl) {
    desk.SetLevel(desk::Line, 30);
    Advance(600);
    desk.SetLevel(desk::Cd, 30); // another control moving meanwhile, as on a surface
    Advance(300);
    // Line last moved 600 + 300 = 900 ms ago, so this joins its first step even though Cd moved in
    // between.
    desk.SetLevel(desk::Line, 29);
    Advance(999);
    // The pause is measured from the last move and not from the start of the step, so 999 ms still
    // joins.
    desk.SetLevel(desk::Line, 28);
    Advance(1000); // a second's pause makes a new step
    desk.SetLevel(desk::Line, 27);

    EXPECT_EQ(history.UndoText(), QStringLiteral("Line level"));
    history.Undo();
    // Only the move to 27 is undone, as it came a full 1000 ms after the one to 28.
    EXPECT_EQ(desk.State().strips[desk::Line].level, 28);
    EXPECT_EQ(history.UndoText(), QStringLiteral("CD level"));
    history.Undo();
    // The joined Line step keeps the place of its first move, below the Cd step, and one undo
    // takes it from 28 back to 31.
    EXPECT_EQ(history.UndoText(), QStringLiteral("Line level"));
    history.Undo();
    EXPECT_EQ(desk.State().strips[desk::Line].level, 31);
    EXPECT_FALSE(history.CanUndo());

    // Switches never join; pans do.
    desk.SetMute(desk::Cd, true);
    desk.SetMute(desk::Cd, false);
    Advance(10);
    desk.SetPan(desk::Line, 3);
    desk.SetPan(desk::Line, 4);
    // Two mutes and one joined pan make three.
    EXPECT_EQ(Undos(), 3);

    // Up and down again within the second changed nothing: no step.
    desk.SetLevel(desk::Mic, 30);
    desk.SetLevel(desk::Mic, 31);
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(HistoryTest, aStepSpansBeginToEndAndAnOutsideChangeMeanwhileIsItsOwn) {
    history.BeginStep();
    desk.SetLevel(desk::Line, 25);
    Outside(CdRegister, MuteBit);
    // Between separate moves this pause would start a new step. An open step takes the second move
    // in regardless.
    Advance(5000);
    desk.SetLevel(desk::Line, 20);
    history.EndStep();
    EXPECT_EQ(history.UndoText(), QStringLiteral("Line level"));

    history.Undo();
    // One undo goes back past both moves, from 20 through 25 to the level before the step began.
    EXPECT_EQ(desk.State().strips[desk::Line].level, 31);
    EXPECT_TRUE(desk.State().strips[desk::Cd].mute) << "the outside change is a step of its own";
    EXPECT_EQ(history.UndoText(), QStringLiteral("Outside change"));
    history.Undo();
    EXPECT_EQ(card.reg(CdRegister), 0);
    EXPECT_FALSE(history.CanUndo());

    // A named step takes every operation in it, nested steps included; one that came back changed nothing.
    {
        // The step lasts as long as the object. The inner one ends first, and neither its end nor
        // its name affects the outer step, which closes at the brace.
        const desk::History::Step load(history, QStringLiteral("Load Studio.ovs"));
        const desk::History::Step nested(history, QStringLiteral("ignored"));
        desk.SetMute(desk::Line, true);
        desk.SelectRecordSource(4);
        desk.SetLabel(desk::Cd, QStringLiteral("Keys"));
    }
    EXPECT_EQ(history.UndoText(), QStringLiteral("Load Studio.ovs"));
    history.BeginStep();
    // Aux ends where it began, at 31, so closing this step adds nothing and the loaded one stays
    // on top.
    desk.SetLevel(desk::Aux, 3);
    desk.SetLevel(desk::Aux, 31);
    history.EndStep();
    EXPECT_EQ(history.UndoText(), QStringLiteral("Load Studio.ovs"));
    EXPECT_EQ(Undos(), 1);
}

TEST_F(HistoryTest, anUndoInTheMiddleOfAStepEndsItThere) {
    history.BeginStep();
    desk.SetLevel(desk::Video, 10);
    history.Undo();
    EXPECT_EQ(desk.State().strips[desk::Video].level, 31);
    // The undo has closed the step, so this move starts one of its own, going from 31 to 12. The
    // end that follows must not disturb it.
    desk.SetLevel(desk::Video, 12); // the pointer still moves the fader
    history.EndStep();
    EXPECT_EQ(Undos(), 1);
    EXPECT_EQ(history.RedoText(), QStringLiteral("Video level"));
}

TEST_F(HistoryTest, aNewChangeAfterAnUndoDropsTheRedoSteps) {
    desk.SetMute(desk::Line, true);
    desk.SetMute(desk::Cd, true);
    // Steps come back newest first: Cd, then Line. Line is therefore the next to redo.
    history.Undo();
    history.Undo();
    ASSERT_EQ(history.RedoText(), QStringLiteral("Line mute"));

    desk.SetLevel(desk::Aux, 5);
    EXPECT_FALSE(history.CanRedo());
    // Without a step to redo the text is empty.
    EXPECT_EQ(history.RedoText(), QString());
    EXPECT_EQ(Undos(), 1);
    EXPECT_FALSE(desk.State().strips[desk::Line].mute);
}

TEST_F(HistoryTest, soloAndRecordSourceStepsComeBackWhole) {
    desk.SetMute(desk::Aux, true); // muted by hand before the solo
    desk.SelectRecordSource(4);
    const std::string start = Desk();

    desk.SetSolo(desk::Line, true);
    desk.SetSolo(desk::Cd, true);
    desk.SetMute(desk::Cd, true); // by hand: its solo goes, and Line's solo holds the others
    const std::string soloed = Desk();
    EXPECT_EQ(history.UndoText(), QStringLiteral("CD mute"));
    // Three undos match the three operations. The mute by hand and the solo it released are one
    // step.
    history.Undo();
    history.Undo();
    history.Undo();
    EXPECT_EQ(Desk(), start);
    // Aux was muted before the first solo, so its mute bit stays set while Cd's is cleared.
    EXPECT_EQ(card.reg(AuxRegister) & MuteBit, MuteBit);
    EXPECT_EQ(card.reg(CdRegister) & MuteBit, 0);
    history.Redo();
    history.Redo();
    history.Redo();
    EXPECT_EQ(Desk(), soloed);
    EXPECT_EQ(card.reg(CdRegister) & MuteBit, MuteBit);
    EXPECT_EQ(card.reg(LineRegister) & MuteBit, 0);

    // Releasing the last solo after an undo goes back to the memories the undo put back.
    history.Undo();
    history.Undo();
    desk.SetSolo(desk::Line, false);
    EXPECT_EQ(Desk(), start);

    desk.SelectRecordSource(desk::MonoMixSource);
    history.Undo();
    EXPECT_TRUE(desk.State().Records(desk::Line));
    // Undo writes the earlier source to the codec as well: Line is code 4 in both bytes.
    EXPECT_EQ(card.reg(RecordSelectRegister), 0x0404);
    history.Redo();
    EXPECT_EQ(desk.State().recordSource, desk::MonoMixSource);
    EXPECT_EQ(card.reg(RecordSelectRegister), 0x0606);
}

TEST_F(HistoryTest, outsideChangesAreStepsAndNoEchoOfTheDesksWritesBecomesOne) {
    Outside(LineRegister, 0x0808);
    EXPECT_EQ(desk.State().strips[desk::Line].level, 23);
    EXPECT_EQ(history.UndoText(), QStringLiteral("Outside change"));

    history.Undo();
    EXPECT_EQ(desk.State().strips[desk::Line].level, 31);
    EXPECT_EQ(card.reg(LineRegister), 0);
    // The register now differs from what the card last announced, but it matches the desk. The
    // look must neither add a step nor drop the one to redo.
    desk.FollowCard(); // the card's notice of the undo's own write
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.RedoText(), QStringLiteral("Outside change"));

    history.Redo();
    EXPECT_EQ(card.reg(LineRegister), 0x0808);
    desk.FollowCard();
    EXPECT_FALSE(history.CanRedo());

    // The desk's own changes come back as notices too.
    desk.SetLevel(desk::Cd, 10);
    desk.SetSolo(desk::Aux, true);
    desk.FollowCard();
    EXPECT_EQ(history.UndoText(), QStringLiteral("Solo Aux"));
    // The three are the outside change that was redone, the Cd level and the solo.
    EXPECT_EQ(Undos(), 3);
    desk.FollowCard();
    EXPECT_FALSE(history.CanUndo());
    // With everything undone the desk equals a newly made state, labels included.
    EXPECT_EQ(Desk(), Show(desk::DeskState()));
}

TEST_F(HistoryTest, holdsTheRunsStepsFarBeyondTwoHundred) {
    const std::string start = Desk();
    for (int i = 0; i < 300; ++i) {
        // The value alternates, so each call is a real change, and switches do not join even at
        // the same instant.
        desk.SetMute(desk::Video, i % 2 == 0);
    }
    EXPECT_EQ(Undos(), 300);
    EXPECT_EQ(Desk(), start);
}

} // namespace
