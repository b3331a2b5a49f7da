/*
 * Writes desk states to snapshot files and reads them back, and checks which source supplies each
 * value. A file combines two inputs: the codec's settings give mutes, record source, microphone
 * boost, 3D and flags, while the desk's state gives levels, pans and labels. The tests give these
 * inputs conflicting values, or clear the card between writing and loading, so that a value from
 * the wrong side shows. Each test has its own temporary folder and recording card.
 */
#include "desk/Desk.h"
#include "platform/Profile.h"
#include "snapshot/Snapshot.h"
#include "support/core/FakeCard.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>

// Snapshot files against the desk alone: no window, only the desk's state, a desk on a recording card and
// the file between them.
namespace {

// A desk state away from the start-up one in every field a file stores.
desk::DeskState HandSetState() {
    desk::DeskState state;
    state.threeDee = 2;
    state.loopback = true;
    state.mic2 = true;
    state.micBoost = true;
    state.recordSource = desk::RowOf(desk::Aux).recordSource;
    state.strips[desk::Master].mute = true;
    state.strips[desk::Cd].mute = true;
    state.strips[desk::Input].mute = true;
    state.strips[desk::Line].level = 0;
    // Frame 0 and frame 20 below appear in the file as pans -30 and 10, which fits (frame - 15) *
    // 2: (0 - 15) * 2 = -30 and (20 - 15) * 2 = 10.
    state.strips[desk::Line].frame = 0;
    state.strips[desk::Cd].level = 19;
    state.strips[desk::Input].level = 9;
    state.strips[desk::Pcm].frame = 20;
    state.strips[desk::Cd].label = QStringLiteral("Drums");
    return state;
}

class SnapshotFileTest : public ::testing::Test {
protected:
    SnapshotFileTest() { install.codec.Open(); }

    std::string Path(const char* name) const { return folder.filePath(QLatin1String(name)).toStdString(); }
    std::string Value(const std::string& path, const char* section, const char* key) const {
        return platform::ProfileDocument::Load(path).Get(section, key).value_or("(none)");
    }

    QTemporaryDir folder;
    // Has to be declared before install, which is built from it; members are destroyed in reverse
    // order, so the card also outlives the install.
    FakeCard card;
    FakeCard::Install install{card};
};

// The codec's settings of a card that holds other mutes, another record source and other features than the
// desk shows (a card that refused the desk's writes, or a restore that found nothing).
snapshot::CodecSettings CardSettings() {
    snapshot::CodecSettings card;
    card.threeDee = 16383;
    card.flags = 0x0080;
    // Together with the next line this opposes the hand-set state: there Cd is muted and Line is
    // not, here Cd is open and Line is muted. The fill has to come first or it would overwrite Cd.
    card.mutes.fill(1);
    card.mutes[desk::Cd] = 0;
    card.recordSource = 4;
    card.micBoost = 0;
    return card;
}

TEST_F(SnapshotFileTest, theFileHoldsTheCodecsSettingsForWhatTheCodecOwnsAndTheDeskForTheRest) {
    const std::string path = Path("desk.ovs");
    desk::LevelsBelow below;
    // Line's level is 0, the bottom of the fader, so the pair is kept beside it under a key of its
    // own, Line.Card, as "-13 0".
    below[desk::Line] = std::pair{-13, 0};
    ASSERT_TRUE(snapshot::Write(path, HandSetState(), CardSettings(), below));

    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"GENERAL", "3D", "16383"},     {"GENERAL", "Flags", "128"},
        {"MUTES", "Master", "1"},       {"MUTES", "Cd", "0"},
        {"MUTES", "Line", "1"},         {"MUTES", "Record", "1"},
        {"MISC", "Record Source", "4"}, {"MISC", "Mic Boost", "0"},
        {"VOLUMES", "Line", "0"},       {"VOLUMES", "Line.Card", "-13 0"},
        {"VOLUMES", "Cd", "19"},        {"VOLUMES", "Input", "9"},
        {"PANS", "Line", "-30"},        {"PANS", "PCM", "10"},
        {"LABELS", "CD", "Drums"},      {"MUTES", "Solo", "(none)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Value(path, c.section, c.key), c.value) << c.section << "/" << c.key;
    }

    // A later save without levels below the bottom takes the old ones away.
    ASSERT_TRUE(snapshot::Write(path, HandSetState(), CardSettings()));
    EXPECT_EQ(Value(path, "VOLUMES", "Line.Card"), "(none)");
}

TEST_F(SnapshotFileTest, theCodecsSettingsAreItsGettersAnswers) {
    // The 3D setting is the register divided by 4: 0x010C is 268, and 268 / 4 = 67. The flags, by
    // contrast, are the value of register 0x20 unchanged.
    card.setReg(0x22, 0x010C);
    card.setReg(0x20, 0x2180);
    card.setReg(0x12, 0x8000);
    card.setReg(0x1C, 0x8000);
    card.setReg(0x1A, 0x0505);
    // Bit 0x0040 of the microphone register is the boost, read back as 1.
    card.setReg(0x0E, 0x0040);
    const snapshot::CodecSettings read = snapshot::ReadCodecSettings(install.codec);
    EXPECT_EQ(read.threeDee, 67);
    EXPECT_EQ(read.flags, 0x2180);
    EXPECT_EQ(read.mutes[desk::Cd], 1);
    EXPECT_EQ(read.mutes[desk::Line], 0);
    EXPECT_EQ(read.mutes[desk::Input], 1);
    EXPECT_EQ(read.recordSource, 5);
    EXPECT_EQ(read.micBoost, 1);
}

TEST_F(SnapshotFileTest, aStateWrittenAndReadOnAFreshDeskComesBackWithTheCodecWritten) {
    const std::string path = Path("desk.ovs");
    desk::Desk source(install.codec);
    source.Load(HandSetState());
    // A copy taken after Load, so the comparison is with what the desk really holds and not with
    // what it was handed. The write below also needs Load to have run, since it reads its settings
    // from the codec.
    const desk::DeskState written = source.State();
    ASSERT_TRUE(snapshot::Write(path, written, snapshot::ReadCodecSettings(install.codec)));

    // Wipes the card once the file is written, so that the register values checked at the end must
    // come from the fresh desk's Load and cannot be left over from the source desk.
    for (std::uint8_t reg = 0; reg < 0x80; reg += 2) {
        card.setReg(reg, 0);
    }
    desk::Desk fresh(install.codec);
    const std::optional<snapshot::Contents> file = snapshot::Read(path);
    // Stops the test here if the file was not accepted, before the optional is dereferenced.
    ASSERT_TRUE(file);
    fresh.Load(file->state, file->below);
    const desk::DeskState& read = fresh.State();
    for (const desk::StripRow& row : desk::Strips) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(read.strips[row.strip].level, written.strips[row.strip].level);
        EXPECT_EQ(read.strips[row.strip].frame, written.strips[row.strip].frame);
        EXPECT_EQ(read.strips[row.strip].mute, written.strips[row.strip].mute);
        EXPECT_EQ(read.strips[row.strip].label, written.strips[row.strip].label);
    }
    EXPECT_EQ(read.recordSource, written.recordSource);
    EXPECT_EQ(read.micBoost, written.micBoost);
    EXPECT_EQ(read.loopback, written.loopback);
    EXPECT_EQ(read.mic2, written.mic2);
    EXPECT_EQ(read.threeDee, written.threeDee);
    EXPECT_EQ(card.reg(0x12) & 0x8000, 0x8000); // Cd muted
    EXPECT_EQ(card.reg(0x1A), 0x0303);          // Aux records
    // Three bits add up to this: 0x2000 for 3D, 0x0100 for the second microphone and 0x0080 for
    // the loopback, as set by hand above.
    EXPECT_EQ(card.reg(0x20), 0x2180);
    // The 3D setting of 2 goes back into the register times 4, giving 8.
    EXPECT_EQ(card.reg(0x22), 0x0008);
}

} // namespace
