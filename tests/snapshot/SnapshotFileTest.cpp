/*
 * Writes a desk state to a snapshot file and reads it back, checking the stored text, the desk
 * that loads it and the codec registers that follow. HandSetState gives the one state that both
 * tests store. The first test looks at the file key by key; the second takes the file through Read
 * and Desk::Load onto a new desk and compares both ends.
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
    // Stored as MUTES/Record: the Input strip's mute is the recording mute.
    state.strips[desk::Input].mute = true;
    state.strips[desk::Line].level = 0;
    state.strips[desk::Line].frame = 0;
    state.strips[desk::Cd].level = 19;
    state.strips[desk::Input].level = 9;
    // Frame 20 is stored as pan 10, as frame 15 is the centre and each frame counts two: (20 - 15)
    // * 2. Line's frame 0 gives -30.
    state.strips[desk::Pcm].frame = 20;
    state.strips[desk::Cd].label = QStringLiteral("Drums");
    return state;
}

class SnapshotFileTest : public ::testing::Test {
protected:
    SnapshotFileTest() { install.codec.Open(); }

    std::string Path(const char* name) const { return folder.filePath(QLatin1String(name)).toStdString(); }
    std::string Value(const std::string& path, const char* section, const char* key) const {
        // The marker tells a missing key from one stored empty or as 0.
        return platform::ProfileDocument::Load(path).Get(section, key).value_or("(none)");
    }

    QTemporaryDir folder;
    FakeCard card;
    FakeCard::Install install{card};
};

TEST_F(SnapshotFileTest, theFileHoldsTheDesksStateAndNeverAsksTheCodec) {
    const std::string path = Path("desk.ovs");
    desk::LevelsBelow below;
    // Line stands at level 0, and the pair is stored beside that level as Line.Card with the text
    // "-13 0".
    below[desk::Line] = std::pair{-13, 0};
    card.clearRecords();
    ASSERT_TRUE(snapshot::Write(path, HandSetState(), below));
    EXPECT_TRUE(card.requests.empty());

    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // Flags 8576 is 0x2180: 0x2000 for 3D on, 0x0100 for the second microphone and 0x0080 for the
    // loopback.
    const Case cases[] = {
        {"GENERAL", "3D", "2"},         {"GENERAL", "Flags", "8576"},
        {"MUTES", "Master", "1"},       {"MUTES", "Cd", "1"},
        {"MUTES", "Line", "0"},         {"MUTES", "Record", "1"},
        {"MISC", "Record Source", "3"}, {"MISC", "Mic Boost", "1"},
        {"VOLUMES", "Line", "0"},       {"VOLUMES", "Line.Card", "-13 0"},
        {"VOLUMES", "Cd", "19"},        {"VOLUMES", "Input", "9"},
        {"PANS", "Line", "-30"},        {"PANS", "PCM", "10"},
        {"LABELS", "CD", "Drums"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Value(path, c.section, c.key), c.value) << c.section << "/" << c.key;
    }

    // A later save without levels below the bottom takes the old ones away.
    ASSERT_TRUE(snapshot::Write(path, HandSetState()));
    // The key has to go, or a later load would bring back levels the desk no longer has.
    EXPECT_EQ(Value(path, "VOLUMES", "Line.Card"), "(none)");
}

TEST_F(SnapshotFileTest, aStateWrittenAndReadOnAFreshDeskComesBackWithTheCodecWritten) {
    const std::string path = Path("desk.ovs");
    const desk::DeskState written = HandSetState();
    ASSERT_TRUE(snapshot::Write(path, written));

    desk::Desk fresh(install.codec);
    const std::optional<snapshot::Contents> file = snapshot::Read(path);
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
    // In AC97, 0x8000 is a volume register's mute bit, and the record select register holds the
    // source once for each channel, here 3 and 3.
    EXPECT_EQ(card.reg(0x12) & 0x8000, 0x8000); // Cd muted
    EXPECT_EQ(card.reg(0x1A), 0x0303);          // Aux records
    EXPECT_EQ(card.reg(0x20), 0x2180);
    // The 3D depth stands two bits up in this register: 2 * 4 = 8.
    EXPECT_EQ(card.reg(0x22), 0x0008);
}

} // namespace
