/*
 * Checks how a desk's settings become text in a file and come back from it. The fixture owns one
 * folder, one recording card and one desk, and its Save and Load go through real files in that
 * folder. The tests then look in three places: the lines of the file, the state of the desk and
 * the registers of the card. The card keeps its registers when the desk is replaced, so a test
 * that must prove a load writes the codec clears them first. Many tests load files written by
 * hand, with odd, damaged or oversized contents, and the last two load files kept with the
 * sources.
 */
#include "codec/Ac97.h"
#include "desk/Desk.h"
#include "snapshot/Snapshot.h"
#include "support/core/FakeCard.h"
#include "support/gui/TempProgramFolder.h"
#include "tests/support/core/CodecFields.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// The snapshot file's format between a desk and its file, without a window: a desk on a recording card, its
// state written with snapshot::Write, read back with snapshot::Read and put in place with Desk::Load.
namespace {

using Strings = std::vector<std::string>;

// A snapshot file's lines without blank ones, as "section/key=value" or "[section]".
Strings Lines(const std::string& bytes) {
    // Each key carries its section because the same key word occurs in several: Line is a mute, a
    // volume, a pan and a label, and "VOLUMES/Line=20" must not be mistaken for "PANS/Line=20".
    Strings lines;
    std::istringstream stream(bytes);
    std::string section;
    for (std::string line; std::getline(stream, line);) {
        // std::getline cuts at the line feed alone, so a file with CR LF line ends leaves a
        // carriage return on each line. It goes before the test for an empty line, or a blank CR
        // LF line would count as a line.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        // A comment line is kept without a section, so a test finds it by its text wherever it
        // stands.
        if (line.front() == ';') {
            lines.push_back(line);
        } else if (line.front() == '[') {
            // Takes the name between the brackets: the length less two drops "[" and the last
            // character, which is expected to be "]". The spelling is kept, so "[misc]" gives keys
            // under "misc/".
            section = line.substr(1, line.size() - 2);
            lines.push_back(line);
        } else {
            lines.push_back(section + "/" + line);
        }
    }
    return lines;
}

// The whole line has to match, in its exact spelling and case, so "MUTES/Cd=1" is not found in
// "MUTES/CD=1" or "MUTES/Cd=10".
bool Holds(const Strings& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Every field of a desk's state, one line each, for comparing two desks in one assertion.
std::string Show(const desk::DeskState& state) {
    // The result is text so that a failed comparison prints both desks and the differing line can
    // be read off. A new field in the desk's state has to be added here too, or the round-trip
    // tests will not notice when it is lost.
    std::ostringstream shown;
    for (const desk::StripRow& row : desk::Strips) {
        const desk::StripState& strip = state.strips[row.strip];
        shown << row.key << ": level " << strip.level << " frame " << strip.frame << " mute " << strip.mute
              << " memory " << strip.muteMemory << " solo " << strip.solo << " label '"
              << strip.label.toStdString() << "'\n";
    }
    shown << "source " << state.recordSource << " boost " << state.micBoost << " loopback " << state.loopback
          << " mic2 " << state.mic2 << " 3D " << state.threeDee << '\n';
    return shown.str();
}

// The codec's mixer registers 0x02..0x22 by number.
std::map<int, int> MixerRegisters(const FakeCard& card) {
    // The registers sit at even addresses, so this takes 17 of them. They are copied, so a map
    // taken before ClearCodec still holds the old values to compare with.
    std::map<int, int> registers;
    for (int reg = 0x02; reg <= 0x22; reg += 2) {
        registers[reg] = card.reg(static_cast<std::uint8_t>(reg));
    }
    return registers;
}

// The fixture the tests share. Members are built in the order they are declared and destroyed in
// reverse, and each needs the ones before it: the install refers to the card, and the desk to the
// install's codec. Moving a member up would hand out a reference to something not yet built.
class SnapshotFormatTest : public ::testing::Test {
protected:
    // The desk already exists here, because member initialisers run before the constructor's body.
    // The channel is therefore opened under a desk that was built on a closed codec.
    SnapshotFormatTest() { install.codec.Open(); }

    desk::Desk& Desk() { return *desk; }
    const desk::StripState& Strip(desk::Strip strip) const { return desk->State().strips[strip]; }

    // A desk set by hand, every setting away from its start-up value.
    void SetDeskByHand() {
        // The three features end up together in the Flags key: the 3D bit 8192 and the 384 of
        // loopback and the second microphone input add up to the 8576 that the first test expects.
        Desk().Set3DMode(2);
        Desk().SetLoopback(true);
        Desk().SetMicInput(true);
        Desk().SetMute(desk::Master, true);
        Desk().SetMute(desk::Cd, true);
        Desk().SetMute(desk::Input, true);
        Desk().SelectRecordSource(desk::RowOf(desk::Aux).recordSource);
        Desk().SetMicBoost(true);
        // Indexed by the strip's own number, not by the order of the rows in desk::Strips. The
        // values all differ, so two strips swapped by a save or a load would show.
        const int levels[] = {20, 19, 18, 17, 16, 15, 9, 25};
        for (const desk::StripRow& row : desk::Strips) {
            Desk().SetLevel(row.strip, levels[row.strip]);
        }
        // Paired by position with the list of strips below, not by strip number. Mic is missing
        // because it has no pan: the file holds eight volumes but only seven pans.
        const int frames[] = {0, 30, 14, 16, 15, 5, 25};
        const desk::Strip panned[] = {desk::Line, desk::Cd,    desk::Aux,   desk::Video,
                                      desk::Pcm,  desk::Input, desk::Master};
        for (int i = 0; i < 7; ++i) {
            Desk().SetPan(panned[i], frames[i]);
        }
        Desk().SetLabel(desk::Cd, QStringLiteral("Drums"));
        Desk().SetLabel(desk::Pcm, QStringLiteral("Sampler"));
    }

    // As the desk saves: the codec's settings, its state, and the card's levels below the faders' bottoms.
    bool Save(const std::string& name) {
        // The contents come from two places, which the closed-channel test relies on: mutes,
        // record source, boost and features are read back from the codec, while volumes, pans and
        // labels come from the desk's state.
        return snapshot::Write(folder.FilePath(name), desk->State(),
                               snapshot::ReadCodecSettings(install.codec), desk->ReadLevelsBelow());
    }
    // As the desk loads: the file's contents put in place by the desk.
    bool Load(const std::string& name) {
        const std::optional<snapshot::Contents> file = snapshot::Read(folder.FilePath(name));
        // When the file is not a snapshot, the desk is not called at all, so a refused file leaves
        // both the desk and the codec alone. The result tells the test which of the two happened.
        if (file) {
            desk->Load(file->state, file->below);
        }
        return file.has_value();
    }
    void Write(const std::string& name, const std::string& bytes) const { folder.Write(name, bytes); }
    Strings SavedLines(const std::string& name) const { return Lines(folder.Read(name)); }

    // A new desk on the same card, as after a restart.
    void Restart() { desk = std::make_unique<desk::Desk>(install.codec); }
    // Every codec register as zeros, so that a load has to write what it means.
    void ClearCodec() {
        // Sets the 64 even registers directly on the card, so no request passes through the codec
        // for this. The records are cleared afterwards so that a test sees only what follows.
        for (int reg = 0; reg < 0x80; reg += 2) {
            card.setReg(static_cast<std::uint8_t>(reg), 0);
        }
        card.clearRecords();
    }

    TempProgramFolder folder;
    FakeCard card;
    FakeCard::Install install{card};
    std::unique_ptr<desk::Desk> desk = std::make_unique<desk::Desk>(install.codec);
};

TEST_F(SnapshotFormatTest, writesTheThirtyFiveKeysInOrderWithTheirSpelling) {
    SetDeskByHand();
    ASSERT_TRUE(Save("desk.ovs"));
    // Compares the full list, so a missing, extra, moved or respelled line fails: six section
    // headings and 35 keys. Pans are stored as twice the distance from the centre frame 15: frame
    // 0 gives -30, frame 14 gives -2 and frame 25 gives 20. Cd and CD are both right, the first in
    // MUTES, VOLUMES and PANS, the second in LABELS.
    EXPECT_EQ(SavedLines("desk.ovs"), (Strings{"[GENERAL]",
                                               "GENERAL/3D=2",
                                               "GENERAL/Flags=8576",
                                               "[MUTES]",
                                               "MUTES/Master=1",
                                               "MUTES/Line=0",
                                               "MUTES/Cd=1",
                                               "MUTES/Video=0",
                                               "MUTES/Aux=0",
                                               "MUTES/PCM=0",
                                               "MUTES/Mic=0",
                                               "MUTES/Record=1",
                                               "[MISC]",
                                               "MISC/Record Source=3",
                                               "MISC/Mic Boost=1",
                                               "[VOLUMES]",
                                               "VOLUMES/Line=20",
                                               "VOLUMES/Cd=19",
                                               "VOLUMES/Aux=18",
                                               "VOLUMES/Video=17",
                                               "VOLUMES/Mic=16",
                                               "VOLUMES/PCM=15",
                                               "VOLUMES/Input=9",
                                               "VOLUMES/Master=25",
                                               "[PANS]",
                                               "PANS/Line=-30",
                                               "PANS/Cd=30",
                                               "PANS/Aux=-2",
                                               "PANS/Video=2",
                                               "PANS/PCM=0",
                                               "PANS/Input=-20",
                                               "PANS/Master=20",
                                               "[LABELS]",
                                               "LABELS/Line=Line",
                                               "LABELS/CD=Drums",
                                               "LABELS/Aux=Aux",
                                               "LABELS/Video=Video",
                                               "LABELS/Mic=Mic",
                                               "LABELS/PCM=Sampler",
                                               "LABELS/Input=Emu In",
                                               "LABELS/Master=Line Out"}));
}

TEST_F(SnapshotFormatTest, aDeskSetByHandComesBackFromItsFileOnAFreshDeskAndCodec) {
    SetDeskByHand();
    const std::string byHand = Show(Desk().State());
    // Taken before the codec is cleared, as the registers a load has to bring back. Without the
    // clearing they would still hold these values, and the last check would pass even if the load
    // wrote nothing.
    const auto codecByHand = MixerRegisters(card);
    ASSERT_TRUE(Save("desk.ovs"));

    Restart();
    ClearCodec();
    ASSERT_TRUE(Load("desk.ovs"));
    EXPECT_EQ(Show(Desk().State()), byHand);
    EXPECT_EQ(MixerRegisters(card), codecByHand);
}

// Follows a solo through a save and a load, together with the mute each strip had before it. The
// two changes by hand, one before the solo and one under it, make the current mutes differ from
// the remembered ones, so a load that confuses the two fails.
TEST_F(SnapshotFormatTest, aSoloComesBackLitWithTheMutesItsStripsReturnTo) {
    Desk().SelectRecordSource(desk::RowOf(desk::Line).recordSource);
    Desk().SetMute(desk::Cd, true); // muted by hand before the solo
    Desk().SetSolo(desk::Line, true);
    Desk().SetMute(desk::Aux, false); // unmuted by hand under the solo
    ASSERT_TRUE(Save("solo.ovs"));
    const Strings lines = SavedLines("solo.ovs");
    // The mutes are the codec's; Line soloed, Cd's memory set, and the mutes Cd, Video, Mic and Emu Out.
    for (const char* line : {"MUTES/Cd=1", "MUTES/Video=1", "MUTES/Aux=0", "MUTES/PCM=1", "MUTES/Mic=1",
                             "MUTES/Line=0", "MUTES/Master=0", "MUTES/Solo=1 2 58"}) {
        // The Solo key holds three bit masks, with bit 0 for Line, 1 for Cd, 2 for Aux, 3 for
        // Video, 4 for Mic and 5 for PCM. Here 1 is the soloed Line, 2 the remembered mute of Cd,
        // and 58 = 2 + 8 + 16 + 32 the mutes now in force. Aux, worth 4, is absent because it was
        // unmuted under the solo.
        EXPECT_TRUE(Holds(lines, line)) << line;
    }
    const std::string soloed = Show(Desk().State());

    Restart();
    ClearCodec();
    ASSERT_TRUE(Load("solo.ovs"));
    EXPECT_EQ(Show(Desk().State()), soloed);
    // Bit 15 is the mute bit. Line, at 0x10, has to be open in the codec and Video, at 0x14,
    // muted, so the solo is heard and not only shown.
    EXPECT_EQ(card.reg(0x10) & 0x8000, 0);
    EXPECT_EQ(card.reg(0x14) & 0x8000, 0x8000);

    // Released, every strip returns to the mute it had before the solo: only Cd stays muted.
    Desk().SetSolo(desk::Line, false);
    // Aux was unmuted under the solo and had no mute before it, so it stays open. Video, PCM and
    // Mic were muted by the solo alone and open again.
    for (const desk::StripRow& row : desk::Strips) {
        EXPECT_EQ(Strip(row.strip).mute, row.strip == desk::Cd) << row.key;
    }

    // A save without a solo takes the key away.
    ASSERT_TRUE(Save("solo.ovs"));
    // Saving goes over the file that still has the key from the first save. A key left behind
    // could bring a released solo back at the next load.
    EXPECT_FALSE(folder.Read("solo.ovs").find("Solo=") != std::string::npos);
}

TEST_F(SnapshotFormatTest, aSoloKeyCountsOnlyWithTheMutesItWasStoredWith) {
    struct Case {
        const char* solo;
        bool lit; // Line's solo comes back
    };
    // The mutes below: Line unmuted, Cd, Aux, Video, Mic and Emu Out muted (mask 62).
    const Case cases[] = {{"1 0 62", true},   {"1 0 60", false}, {"3 0 62", false}, {"65 0 62", false},
                          {"1 64 62", false}, {"0 0 62", false}, {"1 0", false},    {"junk", false}};
    // The cases share one desk and the first one lights the solo, so the second also shows that a
    // load puts out a solo the desk already has. In the refused ones, 60 lacks the 2 of Cd, 3
    // names Cd beside Line, 65 and 64 contain bit 6, which is Input, 0 names no strip, and the
    // last two are not three numbers.
    for (const Case& c : cases) {
        Write("solo.ovs",
              std::string("[MUTES]\nLine=0\nCd=1\nAux=1\nVideo=1\nMic=1\nPCM=1\nSolo=") + c.solo + "\n");
        ASSERT_TRUE(Load("solo.ovs"));
        EXPECT_EQ(Strip(desk::Line).solo, c.lit) << c.solo;
        // Without the solo every mute is the one its strip returns to.
        EXPECT_EQ(Strip(desk::Cd).muteMemory, !c.lit) << c.solo;
        // Cd is muted either way, because the mute comes from its own key. The Solo key decides
        // only whether that mute is the solo's doing or the strip's own.
        EXPECT_TRUE(Strip(desk::Cd).mute) << c.solo;
    }
}

TEST_F(SnapshotFormatTest, aFileWrittenWithTheChannelClosedHoldsTheClosedCodecsAnswers) {
    SetDeskByHand();
    // Closed after the desk was set, so the desk still knows its levels and names while the codec
    // can no longer be read. Mutes, source and boost are then stored as -1 and 3D and Flags as 0,
    // but Line=20 and Drums are stored as usual.
    install.codec.Close();
    ASSERT_TRUE(Save("closed.ovs"));
    const Strings lines = SavedLines("closed.ovs");
    for (const char* line :
         {"GENERAL/3D=0", "GENERAL/Flags=0", "MUTES/Master=-1", "MUTES/Line=-1", "MUTES/Record=-1",
          "MISC/Record Source=-1", "MISC/Mic Boost=-1", "VOLUMES/Line=20", "LABELS/CD=Drums"}) {
        EXPECT_TRUE(Holds(lines, line)) << line;
    }
}

TEST_F(SnapshotFormatTest, aFileOfNegativeMutesAndSourceMutesEverythingWhenRead) {
    // What a closed channel's getters gave an older version to store.
    Write("closed.ovs", "[GENERAL]\n3D=0\nFlags=0\n[MUTES]\nMaster=-1\nLine=-1\nCd=-1\nVideo=-1\nAux=-1\n"
                        "PCM=-1\nMic=-1\nRecord=-1\n[MISC]\nRecord Source=-1\nMic Boost=-1\n");
    // A mute or boost counts as on when it is not zero, so -1 switches it on. The record source -1
    // ends as 4, which is Line, just as a stored 7 does.
    ASSERT_TRUE(Load("closed.ovs"));
    for (const desk::StripRow& row : desk::Strips) {
        EXPECT_TRUE(Strip(row.strip).mute) << row.key;
        // The record mute keeps no memory.
        EXPECT_EQ(Strip(row.strip).muteMemory, row.strip != desk::Input) << row.key;
    }
    // 0x1C is the record gain, the register behind the Input strip, so the Record key has to set
    // its mute bit.
    EXPECT_EQ(card.reg(0x1C) & 0x8000, 0x8000);
    EXPECT_TRUE(Desk().State().Records(desk::Line));
    EXPECT_EQ(RecordSource(install.codec), 4);
    EXPECT_TRUE(Desk().State().micBoost);
    EXPECT_EQ(Desk().State().threeDee, 0);
    EXPECT_FALSE(Desk().State().loopback);
    EXPECT_FALSE(Desk().State().mic2);
}

// A stored pan is first held to -30..30 and then becomes the frame (pan + 30) / 2, rounded down:
// 29 gives 59 / 2 = 29, which is saved as (29 - 15) * 2 = 28. An odd pan therefore comes back as
// the even one below it. Holding it first matters for 32, which would give frame 31, past the end,
// and for 2147483647, where adding 30 overflows an int.
TEST_F(SnapshotFormatTest, storedPansAreBroughtToTheKnobsTravelBeforeTheyBecomeFrames) {
    struct Case {
        const char* pan;
        int frame;         // the Line knob afterwards; it starts at frame 10
        const char* saved; // what a save writes back
    };
    const Case cases[] = {{"-30", 0, "-30"},        {"-31", 0, "-30"},         {"-29", 0, "-30"},
                          {"0", 15, "0"},           {"junk", 15, "0"},         {"29", 29, "28"},
                          {"31", 30, "30"},         {"32", 30, "30"},          {"-32", 0, "-30"},
                          {"-99", 0, "-30"},        {"99", 30, "30"},          {"-2147483648", 0, "-30"},
                          {"2147483647", 30, "30"}, {"-99999999999", 0, "-30"}};
    for (const Case& c : cases) {
        // The fader is put at 0, the level a load gives when the file has no volume for it, so the
        // load finds nothing to change on the desk and still has to write the register.
        Desk().SetLevel(desk::Line, 0);
        Desk().SetPan(desk::Line, 10);
        // Attenuation fields that no level of 0 would give, to see that the level was written.
        card.setReg(0x10, 0x0A0B);
        // The pan is the file's only key. Text that is not a number counts as 0, the centre, and
        // one too large for an int ends at the nearer end of the travel.
        Write("pan.ovs", std::string("[PANS]\nLine=") + c.pan + "\n");
        ASSERT_TRUE(Load("pan.ovs"));
        EXPECT_EQ(Strip(desk::Line).frame, c.frame) << c.pan;
        // Level 0 is the full attenuation of 31, 0x1F, in both fields, whatever the pan.
        EXPECT_EQ(card.reg(0x10) & 0x1F1F, 0x1F1F) << c.pan;
        ASSERT_TRUE(Save("saved.ovs"));
        EXPECT_TRUE(Holds(SavedLines("saved.ovs"), std::string("PANS/Line=") + c.saved)) << c.pan;
    }
}

TEST_F(SnapshotFormatTest, storedVolumesAreClampedByTheFaders) {
    Write("volumes.ovs", "[VOLUMES]\nInput=31\nLine=-5\nMaster=99\nCd=+12\nAux=7abc\n");
    ASSERT_TRUE(Load("volumes.ovs"));
    // Each strip has its own top: Input stops at 15, so 31 becomes 15, while Master stops at 31. A
    // leading plus sign is accepted, digits count up to the first other character, so "7abc" is 7,
    // and a missing key, here Mic, gives 0.
    const std::map<desk::Strip, int> levels = {{desk::Input, 15}, {desk::Line, 0}, {desk::Master, 31},
                                               {desk::Cd, 12},    {desk::Aux, 7},  {desk::Mic, 0}};
    for (const auto& [strip, level] : levels) {
        EXPECT_EQ(Strip(strip).level, level) << desk::RowOf(strip).key;
    }
}

TEST_F(SnapshotFormatTest, theMicLevelReachesTheCodecEvenWhenTheFaderAlreadyShowsIt) {
    Desk().SetLevel(desk::Mic, 20);
    // Only the card is cleared. The fader keeps showing 20, so a load that skipped levels the desk
    // already has would leave the register at 0.
    ClearCodec();
    Write("mic.ovs", "[VOLUMES]\nMic=20\n");
    ASSERT_TRUE(Load("mic.ovs"));
    // The register holds attenuation, not level: 31 - 20 = 11, which is 0x0B in each field.
    EXPECT_EQ(card.reg(0x0E) & 0x1F1F, 0x0B0B);
}

TEST_F(SnapshotFormatTest, storedRecordSourcesSelectTheirControl) {
    struct Case {
        const char* file;
        std::optional<desk::Strip> recording; // the strip whose record switch is on; none for a mix
        int codec;
    };
    // Sources 5 and 6 are mixes, so no strip's record switch lights. 7 and -1 both end as Line's
    // own source, 4, in the codec and in the state, and a missing key selects 0, which is Mic.
    const Case cases[] = {
        {"[MISC]\nRecord Source=5\n", std::nullopt, 5}, {"[MISC]\nRecord Source=6\n", std::nullopt, 6},
        {"[MISC]\nRecord Source=2\n", desk::Video, 2},  {"[MISC]\nRecord Source=7\n", desk::Line, 4},
        {"[MISC]\nRecord Source=-1\n", desk::Line, 4},  {"[MISC]\n", desk::Mic, 0},
    };
    for (const Case& c : cases) {
        Write("source.ovs", c.file);
        ASSERT_TRUE(Load("source.ovs"));
        EXPECT_EQ(RecordSource(install.codec), c.codec) << c.file;
        EXPECT_EQ(Desk().State().recordSource, c.codec) << c.file;
        for (const desk::StripRow& row : desk::Strips) {
            // Checks every strip, so a second lit switch fails too. Comparing a strip with an
            // empty optional gives false, which is what a mix needs: no strip records.
            EXPECT_EQ(Desk().State().Records(row.strip), row.strip == c.recording) << c.file << row.key;
        }
    }
}

// The limit works in one direction only: saving writes a name in full, and reading cuts it. It
// counts bytes of UTF-8, not characters, and a character that does not fit whole is left out, so
// the cut never leaves half of one.
TEST_F(SnapshotFormatTest, labelsAreWrittenWholeAndReadBackCutTo63BytesAtACharacterBoundary) {
    Desk().SetLabel(desk::Cd, QString(70, QLatin1Char('x')));
    ASSERT_TRUE(Save("long.ovs"));
    EXPECT_TRUE(Holds(SavedLines("long.ovs"), "LABELS/CD=" + std::string(70, 'x')));
    ASSERT_TRUE(Load("long.ovs"));
    EXPECT_EQ(Strip(desk::Cd).label, QString(63, QLatin1Char('x')));

    struct Case {
        std::string stored;
        QString shown;
    };
    // The last case is valid UTF-8 and has to be read as such. Taken as Windows-1252, its four
    // bytes after "Gr" would become four characters instead of two.
    const Case cases[] = {
        // "é" is two bytes: it fits at bytes 62..63 and is dropped whole at 63..64.
        {std::string(61, 'a') + "\xC3\xA9", QString(61, QLatin1Char('a')) + QChar(0xE9)},
        {std::string(62, 'a') + "\xC3\xA9", QString(62, QLatin1Char('a'))},
        // Not UTF-8: a name from an older Windows system, read as Windows-1252.
        {"Caf\xE9 \x80", QStringLiteral("Caf\u00E9 \u20AC")},
        {"\xE4\xF6\xFC", QStringLiteral("\u00E4\u00F6\u00FC")},
        {"Gr\xC3\xBC\xC3\x9F", QStringLiteral("Gr\u00FC\u00DF")},
    };
    for (const Case& c : cases) {
        Write("names.ovs", "[LABELS]\nCD=" + c.stored + "\n");
        ASSERT_TRUE(Load("names.ovs"));
        EXPECT_EQ(Strip(desk::Cd).label, c.shown) << c.stored;
    }
}

TEST_F(SnapshotFormatTest, anEmptyStoredNameGivesAnEmptyLabelNotTheRenameBoxText) {
    Desk().SetLabel(desk::Video, QStringLiteral("A name far too wide"));
    Write("empty.ovs", "[LABELS]\nVideo=\n");
    ASSERT_TRUE(Load("empty.ovs"));
    // A key with nothing after the equals sign is a stored name that is empty. It is not the same
    // as a missing key, for which the strip gets a word of its own.
    EXPECT_EQ(Strip(desk::Video).label, QString());
}

TEST_F(SnapshotFormatTest, missingLabelsTakeTheirKeyWords) {
    Write("labels.ovs", "[LABELS]\nAux=Overheads left\n");
    ASSERT_TRUE(Load("labels.ovs"));
    // These are not the start-up names: a fresh desk calls Input "Emu In" and Master "Line Out",
    // as the first test shows, but a file without their keys gives "Input" and "Master".
    const std::map<desk::Strip, QString> labels = {{desk::Aux, QStringLiteral("Overheads left")},
                                                   {desk::Cd, QStringLiteral("CD")},
                                                   {desk::Pcm, QStringLiteral("PCM")},
                                                   {desk::Input, QStringLiteral("Input")},
                                                   {desk::Master, QStringLiteral("Master")}};
    for (const auto& [strip, label] : labels) {
        EXPECT_EQ(Strip(strip).label, label) << desk::RowOf(strip).key;
    }
}

TEST_F(SnapshotFormatTest, aNameWithLineBreaksNeverAddsKeysOrSections) {
    // The name imitates a section and a key. Written as it is, it would put a second Master mute
    // into the file and silence the main output at the next load.
    Desk().SetLabel(desk::Line, QStringLiteral("Kick\r\n[MUTES]\nMaster=1\rEnd"));
    ASSERT_TRUE(Save("breaks.ovs"));
    const Strings lines = SavedLines("breaks.ovs");
    // 35 keys and six headings, the same count as for a desk with plain names. Each carriage
    // return and each line feed becomes one space, which is why two spaces follow Kick.
    EXPECT_EQ(lines.size(), 41u);
    EXPECT_TRUE(Holds(lines, "LABELS/Line=Kick  [MUTES] Master=1 End"));
    ASSERT_TRUE(Load("breaks.ovs"));
    EXPECT_EQ(Strip(desk::Line).label, "Kick  [MUTES] Master=1 End");
    EXPECT_FALSE(Strip(desk::Master).mute);
}

TEST_F(SnapshotFormatTest, threeDeeAndFlagsDriveTheFeatures) {
    // 384 is 256 + 128, the bits for loopback and the second microphone input. It lacks the 3D bit
    // 8192, yet 3D has to come on because the mode is 2.
    Write("mid.ovs", "[GENERAL]\n3D=2\nFlags=384\n");
    ASSERT_TRUE(Load("mid.ovs"));
    EXPECT_EQ(Desk().State().threeDee, 2);
    // 0x2000 in the general register switches 3D on, and the depth is held apart from it in 0x22,
    // so both have to be right.
    EXPECT_EQ(card.reg(0x20) & 0x2000, 0x2000);
    EXPECT_EQ(ThreeDeeDepth(install.codec), 2);
    EXPECT_TRUE(Desk().State().loopback);
    EXPECT_TRUE(Desk().State().mic2);

    // Bit 13 alone does not turn 3D on: the 3D mode alone decides it.
    Write("bit13.ovs", "[GENERAL]\n3D=0\nFlags=8192\n");
    ASSERT_TRUE(Load("bit13.ovs"));
    EXPECT_EQ(Desk().State().threeDee, 0);
    EXPECT_EQ(card.reg(0x20) & 0x2000, 0);
    EXPECT_FALSE(Desk().State().loopback);
    EXPECT_FALSE(Desk().State().mic2);
}

TEST_F(SnapshotFormatTest, aThreeDeeOutsideItsModesLeavesTheModeAndTheCodecAsTheyWere) {
    // Mode 1 is set first so that a refused value can be told from one that was read as 0, which
    // would switch 3D off.
    Desk().Set3DMode(1);
    const std::uint16_t low = card.reg(0x22);
    // Negative ones too: their low bits would be a depth the desk never showed (-2147483647 is depth 1).
    for (const char* stored : {"4", "16383", "-1", "-2147483647", "-2147483648"}) {
        Write("odd.ovs", std::string("[GENERAL]\n3D=") + stored + "\n");
        ASSERT_TRUE(Load("odd.ovs"));
        EXPECT_EQ(Desk().State().threeDee, 1) << stored;
        EXPECT_EQ(card.reg(0x22), low) << stored;
        ASSERT_TRUE(Save("saved.ovs"));
        // The next save writes the mode in force, so the odd number does not survive in a newly
        // saved file.
        EXPECT_TRUE(Holds(SavedLines("saved.ovs"), "GENERAL/3D=1")) << stored;
    }
}

TEST_F(SnapshotFormatTest, savingKeepsEveryLineItDoesNotKnow) {
    // The section and key at the end are in lower case on purpose. They have to be recognised as
    // MISC and Mic Boost and changed where they stand, in the file's own spelling.
    Write("known.ovs", "; tuned for the rehearsal room\n"
                       "[GENERAL]\n3D=0\nComment=keep me\n"
                       "[Extra]\nfoo=bar\n"
                       "[misc]\nmic boost=0\n");
    Desk().SetMicBoost(true);
    ASSERT_TRUE(Save("known.ovs"));
    const Strings lines = SavedLines("known.ovs");
    for (const char* kept : {"; tuned for the rehearsal room", "GENERAL/Comment=keep me", "[Extra]",
                             "Extra/foo=bar", "[misc]", "misc/mic boost=1"}) {
        EXPECT_TRUE(Holds(lines, kept)) << kept;
    }
    // Counts the key in any case. A save that looked only for its own spelling would leave the old
    // line and add a second one, and the two could disagree.
    const auto boosts = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return QString::fromStdString(line).contains(QStringLiteral("mic boost"), Qt::CaseInsensitive);
    });
    EXPECT_EQ(boosts, 1);
    // The 41 lines of a full snapshot and four the desk does not know: the comment, the Comment
    // key, the Extra heading and its foo key.
    EXPECT_EQ(lines.size(), 41u + 4u);
}

TEST_F(SnapshotFormatTest, aSaveThatCannotReplaceTheFileFailsAndLeavesItWhole) {
    // A save does not create missing folders: it fails, and the next check makes sure that nothing
    // was left behind at that path.
    EXPECT_FALSE(Save("no such folder/desk.ovs"));
    EXPECT_FALSE(folder.Exists("no such folder"));
    // A folder bearing the snapshot's own name cannot be replaced by a file, even by a user who
    // may write everywhere, so this failure does not depend on permissions.
    ASSERT_TRUE(QDir(QString::fromStdString(folder.Path())).mkdir(QStringLiteral("folder.ovs")));
    EXPECT_FALSE(Save("folder.ovs"));
}

TEST_F(SnapshotFormatTest, aFileThatIsNoSnapshotIsReplacedWholeBySaving) {
    // Two ways of not being a snapshot: the first text has no known section, and the second has
    // one but is longer than the limit. Lines of such a file are not kept, unlike the unknown
    // lines of a real snapshot.
    for (const std::string& old : {std::string("not a snapshot\n"),
                                   "[LABELS]\nLine=mine\n" + std::string(snapshot::kMaxSnapshotSize, ';')}) {
        Write("old.ovs", old);
        ASSERT_TRUE(Save("old.ovs"));
        const std::string saved = folder.Read("old.ovs");
        EXPECT_EQ(saved.find("mine"), std::string::npos);
        EXPECT_EQ(saved.find("not a snapshot"), std::string::npos);
        EXPECT_TRUE(Load("old.ovs"));
    }
}

TEST_F(SnapshotFormatTest, aSaveNeverWritesAFileTooLargeToReadAgain) {
    // Kept lines that leave no room for the desk's keys go, so that the file still reads.
    const std::string nearlyFull =
        "[GENERAL]\n; " + std::string(snapshot::kMaxSnapshotSize - 20, 'c') + "\n[Extra]\nfoo=bar\n";
    Write("full.ovs", nearlyFull);
    ASSERT_TRUE(Save("full.ovs"));
    // The limit itself is allowed, since a file of exactly that size is still read.
    EXPECT_LE(folder.Read("full.ovs").size(), snapshot::kMaxSnapshotSize);
    EXPECT_TRUE(Load("full.ovs"));

    // Names longer than any file could hold: the save fails and the file stays.
    const std::string before = folder.Read("full.ovs");
    // Eight names of 10000 characters make 80000 bytes, and names are written whole. Leaving out
    // kept lines cannot make room for them, so failing is the only way to keep the file readable.
    for (const desk::StripRow& row : desk::Strips) {
        Desk().SetLabel(row.strip, QString(10000, QLatin1Char('n')));
    }
    EXPECT_FALSE(Save("full.ovs"));
    // Comparing the full contents shows that the failed save did not shorten or half overwrite the
    // file that was there.
    EXPECT_EQ(folder.Read("full.ovs"), before);
}

TEST_F(SnapshotFormatTest, aPathThatNamesNoFileLoadsNothing) {
    Desk().SetLevel(desk::Line, 12);
    const std::string before = Show(Desk().State());
    card.clearRecords();
    ASSERT_TRUE(QDir(QString::fromStdString(folder.Path())).mkdir(QStringLiteral("folder.ovs")));
    // An empty path, a name with no file behind it and a folder: each has to give an empty result,
    // not a snapshot full of default values that a desk would then load.
    for (const std::string& path :
         {std::string(), folder.FilePath("missing.ovs"), folder.FilePath("folder.ovs")}) {
        EXPECT_FALSE(snapshot::Read(path)) << path;
    }
    EXPECT_EQ(Show(Desk().State()), before);
    EXPECT_TRUE(card.registerWrites().empty());
}

TEST_F(SnapshotFormatTest, aFileWithoutAnyOfTheSixSectionsOrOverTheLimitIsNoSnapshotAndChangesNothing) {
    const std::string snapshotText = "[VOLUMES]\nLine=20\n[LABELS]\nCD=Bass\n";
    // The same valid text as UTF-16: the byte order mark, then each character followed by a zero
    // byte. The section names are no longer plain runs of letters, so none is found.
    std::string utf16 = "\xFF\xFE";
    for (const char c : snapshotText) {
        utf16 += c;
        utf16 += '\0';
    }
    // Repeatable bytes, not truly random ones: each is 239 more than the one before, modulo 256,
    // starting 13, 252, 235. All byte values occur, zero included, and no section name can appear
    // by chance.
    std::string random;
    for (int i = 0; i < 4096; ++i) {
        random += static_cast<char>((i * 7919 + 13) % 256);
    }
    // The text in front is a good snapshot, so only the size can be the reason for refusing this
    // one.
    const std::string overSize = snapshotText + std::string(snapshot::kMaxSnapshotSize, ';');
    Desk().SetLabel(desk::Cd, QStringLiteral("Drums"));
    Desk().SetLevel(desk::Line, 12);
    const std::string before = Show(Desk().State());
    card.clearRecords();
    for (const std::string& bytes : {std::string(), std::string("\n\n"), random, utf16, overSize,
                                     std::string("Line=20\nCD=Bass\n[Other]\nx=1\n")}) {
        Write("junk.ovs", bytes);
        // The message gives the length because several of these contents cannot be printed.
        EXPECT_FALSE(Load("junk.ovs")) << bytes.size() << " bytes";
    }
    // Checked once after all the refused files, so a change made by any one of them shows. The
    // label and level set above differ from those in the texts, so a load that slipped through
    // would be seen.
    EXPECT_EQ(Show(Desk().State()), before);
    EXPECT_TRUE(card.registerWrites().empty());

    // At the limit it is one, and one section is enough.
    Write("full.ovs", snapshotText + std::string(snapshot::kMaxSnapshotSize - snapshotText.size(), ';'));
    EXPECT_TRUE(Load("full.ovs"));
    EXPECT_EQ(Strip(desk::Line).level, 20);
    // A known section counts in any case and without a single key in it.
    Write("one.ovs", "[pans]\n");
    EXPECT_TRUE(Load("one.ovs"));
}

TEST_F(SnapshotFormatTest, theSharedLastDeskLoadsIntoTheCodecAndSavesBackByteForByte) {
    const std::string fixture = [] {
        QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/fixtures/Last.ovs"));
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a string. A file that did not open gives an empty string, which the ASSERT
        // after the function catches.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }();
    ASSERT_FALSE(fixture.empty());
    Write("Last.ovs", fixture);
    ClearCodec();
    ASSERT_TRUE(Load("Last.ovs"));
    // Line 30 at pan -10 and Emu In 12 at pan -10, where the extended-precision law gives one less.
    EXPECT_EQ(card.reg(0x10), 0x810C);
    // A gain, not an attenuation: 12 on the left and 7 on the right, where 12 * 20 / 30 would be
    // 8. In Line's register above, the right field 0x0C means level 31 - 12 = 19, where 30 * 20 /
    // 30 would be 20. The 0x8000 there is Line's mute.
    EXPECT_EQ(card.reg(0x1C), 0x0C07);
    EXPECT_EQ(card.reg(0x20), 0x2180);
    ASSERT_TRUE(Save("Last.ovs"));
    // Compares bytes, not parsed lines, so line ends, order and spelling count as well.
    EXPECT_EQ(folder.Read("Last.ovs"), fixture);
}

TEST_F(SnapshotFormatTest, theShippedDefaultSnapshotUnmutesEveryStripAndRecordsLine) {
    const std::string shipped = [] {
        // By the tests' source folder that Qt's test library is given: __FILE__ may be relative to a build
        // folder (a compiler cache passes relative paths), and the test runs in another.
        QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../resources/Default.ovs"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }();
    // If the file could not be opened, this writes an empty one, which is no snapshot, so the load
    // below stops the test.
    Write("Default.ovs", shipped);
    ASSERT_TRUE(Load("Default.ovs"));
    for (const desk::StripRow& row : desk::Strips) {
        SCOPED_TRACE(row.key);
        EXPECT_FALSE(Strip(row.strip).mute);
        EXPECT_FALSE(Strip(row.strip).muteMemory);
        EXPECT_EQ(Strip(row.strip).frame, desk::CentreFrame);
        // Levels strictly between the ends show that each fader has a real stored value: a missing
        // volume would read as 0, and one that is too large would sit at the maximum.
        EXPECT_GT(Strip(row.strip).level, 0);
        EXPECT_LT(Strip(row.strip).level, row.maxLevel);
    }
    EXPECT_TRUE(Desk().State().Records(desk::Line));
    EXPECT_EQ(Strip(desk::Pcm).label, "Emu Out");
    EXPECT_EQ(Strip(desk::Master).label, "Line Out");
}

} // namespace
