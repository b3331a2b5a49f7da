#include "ConsoleFixture.h"
#include "support/gui/DeskControls.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/StripLabel.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace {

using Strings = std::vector<std::string>;

class SnapshotFormatTest : public ConsoleFixture {
protected:
    // A desk set by hand, every control away from its start-up value.
    void SetDeskByHand() {
        window->Set3DMode(2);
        window->SetLoopback(true);
        window->SetMicInput(1);
        window->View(desk::Master).Controls().mute->setStateOn(true);
        window->View(desk::Cd).Controls().mute->setStateOn(true);
        window->View(desk::Input).Controls().mute->setStateOn(true);
        window->SelectRecordSource(desk::RowOf(desk::Aux).recordSource);
        MicBoost(*window)->setStateOn(true);
        const int levels[] = {20, 19, 18, 17, 16, 15, 9, 25};
        widgets::Fader* faders[] = {
            window->View(desk::Line).Controls().fader,  window->View(desk::Cd).Controls().fader,
            window->View(desk::Aux).Controls().fader,   window->View(desk::Video).Controls().fader,
            window->View(desk::Mic).Controls().fader,   window->View(desk::Pcm).Controls().fader,
            window->View(desk::Input).Controls().fader, window->View(desk::Master).Controls().fader};
        for (int i = 0; i < 8; ++i) {
            faders[i]->setValue(levels[i]);
        }
        const int frames[] = {0, 30, 14, 16, 15, 5, 25};
        const desk::Strip panned[] = {desk::Line, desk::Cd,    desk::Aux,   desk::Video,
                                      desk::Pcm,  desk::Input, desk::Master};
        for (int i = 0; i < 7; ++i) {
            window->View(panned[i]).Controls().knob->setInactiveGlyph(frames[i]);
            window->UpdatePan(panned[i]);
        }
        window->SetChannelLabel(QStringLiteral("Drums"), desk::Cd);
        window->SetChannelLabel(QStringLiteral("Sampler"), desk::Pcm);
    }

    std::string Write(const std::string& name, const std::string& bytes) {
        folder.Write(name, bytes);
        return name;
    }

    bool Load(const std::string& name) { return window->Session().LoadSnapshot(File(name)); }
};

TEST_F(SnapshotFormatTest, writesTheThirtyFiveKeysInOrderWithTheirSpelling) {
    SetDeskByHand();
    ASSERT_TRUE(window->Session().SaveSnapshot(File("desk.ovs")));
    EXPECT_EQ(Lines(folder.Read("desk.ovs")), (Strings{"[GENERAL]",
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

TEST_F(SnapshotFormatTest, aDeskSetByHandComesBackFromItsFileOnAFreshConsoleAndCodec) {
    SetDeskByHand();
    const ConsoleState byHand = Capture(*window);
    const auto codecByHand = MixerRegisters(card);
    ASSERT_TRUE(window->Session().SaveSnapshot(File("desk.ovs")));

    Restart();
    ClearCodec();
    ASSERT_TRUE(Load("desk.ovs"));
    EXPECT_EQ(Capture(*window), byHand);
    EXPECT_EQ(MixerRegisters(card), codecByHand);
    EXPECT_TRUE(fake.messageBox.Boxes().empty());
}

TEST_F(SnapshotFormatTest, soloIsNotStoredAndTheStripsItMutedStayMutedWithTheirMemory) {
    window->View(desk::Cd).Controls().mute->setStateOn(true); // muted by hand before the solo
    window->View(desk::Line).Controls().solo->setStateOn(true);
    ASSERT_TRUE(window->Session().SaveSnapshot(File("solo.ovs")));
    const Strings lines = Lines(folder.Read("solo.ovs"));
    for (const char* muted : {"MUTES/Cd=1", "MUTES/Video=1", "MUTES/Aux=1", "MUTES/PCM=1", "MUTES/Mic=1",
                              "MUTES/Line=0", "MUTES/Master=0"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), muted), lines.end()) << muted;
    }

    // Loaded while the solo is still on: every solo ends off, every mute and its memory as stored.
    ASSERT_TRUE(Load("solo.ovs"));
    const ConsoleState state = Capture(*window);
    for (const char* solo : {"lineSolo", "cdSolo", "auxSolo", "videoSolo", "micSolo", "pcmSolo"}) {
        EXPECT_EQ(state.at(solo), "off") << solo;
    }
    for (const char* mute : {"cdMute", "auxMute", "videoMute", "micMute", "pcmMute"}) {
        EXPECT_EQ(state.at(mute), "on memory on") << mute;
    }
    EXPECT_EQ(state.at("lineMute"), "off memory off");
    EXPECT_EQ(card.reg(0x10) & 0x8000, 0);
    EXPECT_EQ(card.reg(0x14) & 0x8000, 0x8000);
}

TEST_F(SnapshotFormatTest, aFileWrittenWithTheChannelClosedHoldsTheDeskNotTheClosedCodecsAnswers) {
    SetDeskByHand();
    ASSERT_TRUE(window->Session().SaveSnapshot(File("open.ovs")));
    window->Session().Codec().Close();
    ASSERT_TRUE(window->Session().SaveSnapshot(File("closed.ovs")));
    EXPECT_EQ(folder.Read("closed.ovs"), folder.Read("open.ovs"));
}

TEST_F(SnapshotFormatTest, aFileOfNegativeMutesAndSourceMutesEverythingWhenRead) {
    // What a closed channel's getters gave an older version to store.
    Write("closed.ovs", "[GENERAL]\n3D=0\nFlags=0\n[MUTES]\nMaster=-1\nLine=-1\nCd=-1\nVideo=-1\nAux=-1\n"
                        "PCM=-1\nMic=-1\nRecord=-1\n[MISC]\nRecord Source=-1\nMic Boost=-1\n");
    ASSERT_TRUE(Load("closed.ovs"));
    const ConsoleState state = Capture(*window);
    for (const char* mute :
         {"lineMute", "cdMute", "auxMute", "videoMute", "micMute", "pcmMute", "masterMute"}) {
        EXPECT_EQ(state.at(mute), "on memory on") << mute;
    }
    EXPECT_EQ(state.at("inputMute"), "on memory off"); // the record mute keeps no memory
    EXPECT_EQ(card.reg(0x1C) & 0x8000, 0x8000);
    EXPECT_EQ(state.at("lineRecord"), "on");
    EXPECT_EQ(state.at("micBoost"), "on");
    EXPECT_EQ(FeatureButton(*window, desk::Feature::ThreeDee)->caption(), "3D Off");
    EXPECT_FALSE(window->Session().Desk().State().loopback);
    EXPECT_EQ(FeatureButton(*window, desk::Feature::MicSelect)->caption(), "MIC 1");
    EXPECT_EQ(window->Session().Codec().GetRecordSource(), 4);
}

TEST_F(SnapshotFormatTest, storedPansGiveKnobFramesAndTheOutOfRangeOnesFollowTheKnobRules) {
    struct Case {
        const char* pan;
        int frame;         // the Line knob afterwards; it starts at frame 10
        bool levelApplied; // the Line level reached the codec
    };
    // The last case leaves the knob without a frame, for the save below.
    const Case cases[] = {{"-30", 0, true}, {"-31", 0, true},   {"-29", 0, true},
                          {"0", 15, true},  {"junk", 15, true}, {"29", 29, true},
                          {"31", 30, true}, {"32", 10, true},   {"-32", -1, false}};
    for (const Case& c : cases) {
        window->View(desk::Line).Controls().fader->setValue(0);
        window->View(desk::Line).Controls().knob->setInactiveGlyph(10);
        window->UpdatePan(desk::Line);
        // Attenuation fields that no level of 0 would give, to see whether the level was written.
        card.setReg(0x10, 0x0A0B);
        Write("pan.ovs", std::string("[PANS]\nLine=") + c.pan + "\n");
        ASSERT_TRUE(Load("pan.ovs"));
        EXPECT_EQ(window->View(desk::Line).Controls().knob->inactiveGlyph(), c.frame) << c.pan;
        EXPECT_EQ(card.reg(0x10) & 0x1F1F, c.levelApplied ? 0x1F1F : 0x0A0B) << c.pan;
    }

    // A knob left without a frame is stored as -32.
    ASSERT_TRUE(window->Session().SaveSnapshot(File("saved.ovs")));
    const Strings lines = Lines(folder.Read("saved.ovs"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "PANS/Line=-32"), lines.end());
}

TEST_F(SnapshotFormatTest, storedVolumesAreClampedByTheFaders) {
    Write("volumes.ovs", "[VOLUMES]\nInput=31\nLine=-5\nMaster=99\nCd=+12\nAux=7abc\n");
    ASSERT_TRUE(Load("volumes.ovs"));
    EXPECT_EQ(window->View(desk::Input).Controls().fader->value(), 15);
    EXPECT_EQ(window->View(desk::Line).Controls().fader->value(), 0);
    EXPECT_EQ(window->View(desk::Master).Controls().fader->value(), 31);
    EXPECT_EQ(window->View(desk::Cd).Controls().fader->value(), 12);
    EXPECT_EQ(window->View(desk::Aux).Controls().fader->value(), 7);
    EXPECT_EQ(window->View(desk::Mic).Controls().fader->value(), 0);
}

TEST_F(SnapshotFormatTest, theMicLevelReachesTheCodecEvenWhenTheFaderAlreadyShowsIt) {
    window->View(desk::Mic).Controls().fader->setValue(20);
    ClearCodec();
    Write("mic.ovs", "[VOLUMES]\nMic=20\n");
    ASSERT_TRUE(Load("mic.ovs"));
    EXPECT_EQ(card.reg(0x0E) & 0x1F1F, 0x0B0B);
}

TEST_F(SnapshotFormatTest, storedRecordSourcesSelectTheirControlWithoutTheFeedbackWarning) {
    struct Case {
        const char* file;
        const char* selected;
        int codec;
    };
    const Case cases[] = {
        {"[MISC]\nRecord Source=5\n", "stereoRecord", 5}, {"[MISC]\nRecord Source=6\n", "monoRecord", 6},
        {"[MISC]\nRecord Source=2\n", "videoRecord", 2},  {"[MISC]\nRecord Source=7\n", "lineRecord", 4},
        {"[MISC]\nRecord Source=-1\n", "lineRecord", 4},  {"[MISC]\n", "micRecord", 0},
    };
    for (const Case& c : cases) {
        Write("source.ovs", c.file);
        ASSERT_TRUE(Load("source.ovs"));
        EXPECT_EQ(window->Session().Codec().GetRecordSource(), c.codec) << c.file;
        const ConsoleState state = Capture(*window);
        for (const char* control : {"lineRecord", "cdRecord", "auxRecord", "videoRecord", "micRecord"}) {
            EXPECT_EQ(state.at(control).starts_with("on"), std::string(control) == c.selected) << c.file;
        }
        EXPECT_EQ(window->Session().Desk().State().recordSource, c.codec) << c.file;
    }
    EXPECT_TRUE(fake.messageBox.Boxes().empty());
}

TEST_F(SnapshotFormatTest, labelsAreWrittenWholeAndReadBackCutTo63BytesAtACharacterBoundary) {
    const QString seventy = QString(70, QLatin1Char('x'));
    window->SetChannelLabel(seventy, desk::Cd);
    ASSERT_TRUE(window->Session().SaveSnapshot(File("long.ovs")));
    const Strings lines = Lines(folder.Read("long.ovs"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "LABELS/CD=" + std::string(70, 'x')), lines.end());
    ASSERT_TRUE(Load("long.ovs"));
    EXPECT_EQ(window->View(desk::Cd).Controls().label->caption(), QString(63, QLatin1Char('x')));

    struct Case {
        std::string stored;
        QString shown;
    };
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
        EXPECT_EQ(window->View(desk::Cd).Controls().label->caption(), c.shown) << c.stored;
        EXPECT_EQ(window->View(desk::Cd).Controls().label->hint(), c.shown) << c.stored;
    }
}

TEST_F(SnapshotFormatTest, anEmptyStoredNameGivesAnEmptyCentredLabelNotTheRenameBoxText) {
    window->SetChannelLabel(QStringLiteral("A name far too wide"), desk::Video);
    ASSERT_EQ(window->View(desk::Video).Controls().label->alignment(), Qt::AlignLeft);
    Write("empty.ovs", "[LABELS]\nVideo=\n");
    ASSERT_TRUE(Load("empty.ovs"));
    EXPECT_EQ(window->View(desk::Video).Controls().label->caption(), QString());
    EXPECT_EQ(window->View(desk::Video).Controls().label->hint(), QString());
    EXPECT_EQ(window->View(desk::Video).Controls().label->alignment(), Qt::AlignHCenter);
}

TEST_F(SnapshotFormatTest, missingLabelsTakeTheirKeyWordsAndWideNamesAreLeftJustified) {
    Write("labels.ovs", "[LABELS]\nAux=Overheads left\n");
    ASSERT_TRUE(Load("labels.ovs"));
    const ConsoleState state = Capture(*window);
    EXPECT_EQ(state.at("auxLabel"), "'Overheads left' hint 'Overheads left' left");
    EXPECT_EQ(state.at("cdLabel"), "'CD' hint 'CD' centred");
    EXPECT_EQ(state.at("pcmLabel"), "'PCM' hint 'PCM' centred");
    EXPECT_EQ(state.at("inputLabel"), "'Input' hint 'Input' centred");
    EXPECT_EQ(state.at("masterLabel"), "'Master' hint 'Master' centred");
}

TEST_F(SnapshotFormatTest, aNameWithLineBreaksNeverAddsKeysOrSections) {
    window->SetChannelLabel(QStringLiteral("Kick\r\n[MUTES]\nMaster=1\rEnd"), desk::Line);
    ASSERT_TRUE(window->Session().SaveSnapshot(File("breaks.ovs")));
    const Strings lines = Lines(folder.Read("breaks.ovs"));
    EXPECT_EQ(lines.size(), 41u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "LABELS/Line=Kick  [MUTES] Master=1 End"), lines.end());
    ASSERT_TRUE(Load("breaks.ovs"));
    EXPECT_EQ(window->View(desk::Line).Controls().label->caption(), "Kick  [MUTES] Master=1 End");
    EXPECT_FALSE(window->View(desk::Master).Controls().mute->stateOn());
}

TEST_F(SnapshotFormatTest, threeDeeAndFlagsDriveTheFeatureButtons) {
    Write("mid.ovs", "[GENERAL]\n3D=2\nFlags=384\n");
    ASSERT_TRUE(Load("mid.ovs"));
    EXPECT_EQ(FeatureButton(*window, desk::Feature::ThreeDee)->caption(), "3D Mid");
    EXPECT_EQ(window->Session().Desk().State().threeDee, 2);
    EXPECT_EQ(card.reg(0x20) & 0x2000, 0x2000);
    EXPECT_EQ(window->Session().Codec().Get3DDepth(), 2);
    EXPECT_TRUE(window->Session().Desk().State().loopback);
    EXPECT_EQ(FeatureButton(*window, desk::Feature::MicSelect)->caption(), "MIC 2");

    // Bit 13 alone does not turn 3D on: the 3D mode alone decides it.
    Write("bit13.ovs", "[GENERAL]\n3D=0\nFlags=8192\n");
    ASSERT_TRUE(Load("bit13.ovs"));
    EXPECT_EQ(FeatureButton(*window, desk::Feature::ThreeDee)->caption(), "3D Off");
    EXPECT_EQ(card.reg(0x20) & 0x2000, 0);
    EXPECT_FALSE(window->Session().Desk().State().loopback);
    EXPECT_EQ(FeatureButton(*window, desk::Feature::MicSelect)->caption(), "MIC 1");
}

TEST_F(SnapshotFormatTest, aThreeDeeAboveThreeOrNegativeLeavesTheButtonAsItWas) {
    window->Set3DMode(1);
    const std::uint16_t low = card.reg(0x22);
    Write("high.ovs", "[GENERAL]\n3D=4\n");
    ASSERT_TRUE(Load("high.ovs"));
    EXPECT_EQ(FeatureButton(*window, desk::Feature::ThreeDee)->caption(), "3D Low");
    EXPECT_EQ(card.reg(0x22), low);

    Write("negative.ovs", "[GENERAL]\n3D=-1\n");
    ASSERT_TRUE(Load("negative.ovs"));
    EXPECT_EQ(FeatureButton(*window, desk::Feature::ThreeDee)->caption(), "3D Low");
    EXPECT_EQ(card.reg(0x22), 0xFFFC);
}

TEST_F(SnapshotFormatTest, savingKeepsEveryLineItDoesNotKnow) {
    Write("known.ovs", "; tuned for the rehearsal room\n"
                       "[GENERAL]\n3D=0\nComment=keep me\n"
                       "[Extra]\nfoo=bar\n"
                       "[misc]\nmic boost=0\n");
    MicBoost(*window)->setStateOn(true);
    ASSERT_TRUE(window->Session().SaveSnapshot(File("known.ovs")));
    const Strings lines = Lines(folder.Read("known.ovs"));
    for (const char* kept : {"; tuned for the rehearsal room", "GENERAL/Comment=keep me", "[Extra]",
                             "Extra/foo=bar", "[misc]", "misc/mic boost=1"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), kept), lines.end()) << kept;
    }
    const auto boosts = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return QString::fromStdString(line).contains(QStringLiteral("mic boost"), Qt::CaseInsensitive);
    });
    EXPECT_EQ(boosts, 1);
    EXPECT_EQ(lines.size(), 41u + 4u);
}

TEST_F(SnapshotFormatTest, aSaveThatCannotReplaceTheFileFailsAndLeavesItWhole) {
    EXPECT_FALSE(window->Session().SaveSnapshot(QString()));
    EXPECT_FALSE(window->Session().SaveSnapshot(File("no such folder/desk.ovs")));
    EXPECT_FALSE(folder.Exists("no such folder"));

    // A file too large to be a snapshot is never read, so it is not overwritten with what was not seen.
    const std::string huge = "[LABELS]\nLine=mine\n" + std::string(1024 * 1024, ';') + "\n";
    Write("huge.ovs", huge);
    EXPECT_FALSE(window->Session().SaveSnapshot(File("huge.ovs")));
    EXPECT_EQ(folder.Read("huge.ovs"), huge);
}

TEST_F(SnapshotFormatTest, aPathThatNamesNoFileLoadsNothing) {
    window->View(desk::Line).Controls().fader->setValue(12);
    const ConsoleState before = Capture(*window);
    card.clearRecords();
    ASSERT_TRUE(QDir(File("")).mkdir(QStringLiteral("folder.ovs")));
    for (const QString& path :
         {QString(), QString(QLatin1String("")), File("missing.ovs"), File("folder.ovs")}) {
        EXPECT_FALSE(window->Session().LoadSnapshot(path)) << path.toStdString();
    }
    EXPECT_EQ(Capture(*window), before);
    EXPECT_TRUE(card.registerWrites().empty());
}

TEST_F(SnapshotFormatTest, aFileOverOneMebibyteLoadsAsAllDefaults) {
    window->SetChannelLabel(QStringLiteral("Drums"), desk::Cd);
    window->View(desk::Cd).Controls().mute->setStateOn(true);
    Write("huge.ovs", "[VOLUMES]\nLine=20\n[LABELS]\nCD=Bass\n" + std::string(1024 * 1024, ';') + "\n");
    ASSERT_TRUE(Load("huge.ovs"));
    EXPECT_EQ(window->View(desk::Line).Controls().fader->value(), 0);
    EXPECT_EQ(window->View(desk::Cd).Controls().label->caption(), "CD");
    EXPECT_FALSE(window->View(desk::Cd).Controls().mute->stateOn());
    EXPECT_EQ(window->View(desk::Mic).Controls().record->stateOn(), true);
}

TEST_F(SnapshotFormatTest, theSharedLastDeskLoadsIntoTheCodecAndSavesBackByteForByte) {
    const std::string fixture = [] {
        QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/fixtures/Last.ovs"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }();
    ASSERT_FALSE(fixture.empty());
    Write("Last.ovs", fixture);
    ClearCodec();
    ASSERT_TRUE(Load("Last.ovs"));
    // Line 30 at pan -10 and Emu In 12 at pan -10, where the extended-precision law gives one less.
    EXPECT_EQ(card.reg(0x10), 0x810C);
    EXPECT_EQ(card.reg(0x1C), 0x0C07);
    EXPECT_EQ(card.reg(0x20), 0x2180);
    ASSERT_TRUE(window->Session().SaveSnapshot(File("Last.ovs")));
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
    Write("Default.ovs", shipped);
    ASSERT_TRUE(Load("Default.ovs"));
    const ConsoleState state = Capture(*window);
    for (const char* mute :
         {"lineMute", "cdMute", "auxMute", "videoMute", "micMute", "pcmMute", "inputMute", "masterMute"}) {
        EXPECT_EQ(state.at(mute), "off memory off") << mute;
    }
    for (const char* knob : {"linePan", "cdPan", "auxPan", "videoPan", "pcmPan", "inputPan", "masterPan"}) {
        EXPECT_EQ(state.at(knob), "15") << knob;
    }
    for (const widgets::Fader* fader :
         {window->View(desk::Line).Controls().fader, window->View(desk::Cd).Controls().fader,
          window->View(desk::Aux).Controls().fader, window->View(desk::Video).Controls().fader,
          window->View(desk::Mic).Controls().fader, window->View(desk::Pcm).Controls().fader,
          window->View(desk::Input).Controls().fader, window->View(desk::Master).Controls().fader}) {
        EXPECT_GT(fader->value(), 0);
        EXPECT_LT(fader->value(), fader->maxValue());
    }
    EXPECT_TRUE(window->View(desk::Line).Controls().record->stateOn());
    EXPECT_EQ(state.at("pcmLabel"), "'Emu Out' hint 'Emu Out' centred");
    EXPECT_EQ(state.at("masterLabel"), "'Line Out' hint 'Line Out' centred");
}

} // namespace
