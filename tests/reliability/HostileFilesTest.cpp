#include "FakeCardConsoleFixture.h"
#include "platform/Profile.h"
#include "support/gui/MenuAction.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/StripLabel.h"

#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <fstream>
#include <functional>
#include <random>

namespace {

constexpr std::size_t kTenMegabytes = 10 * 1000 * 1000;

// A desk of the user's own, so that every hostile load has something to change.
constexpr char kUsersDesk[] = "[VOLUMES]\nLine=5\nCd=6\n[PANS]\nLine=-20\n[LABELS]\nLine=Guitar\nMic=Voice\n";

std::string TenMegabytesOfSnapshot() {
    std::string text;
    while (text.size() < kTenMegabytes) {
        text += "[VOLUMES]\nLine=17\n[LABELS]\nMic=Huge\n";
    }
    return text;
}

std::string JunkWithNuls() {
    std::mt19937 random(7);
    std::string junk(64 * 1024, '\0');
    for (char& c : junk) {
        c = static_cast<char>(random() % 4 == 0 ? 0 : random());
    }
    return junk;
}

std::string LongLine(std::size_t length) {
    return "[LABELS]\nLine=" + std::string(length, 'x') + "\nCD=Drums\n[VOLUMES]\nLine=17\n";
}

std::string ManySections(int count) {
    std::string text;
    // Appended piece by piece: gcc 12 at -O3 takes "[" + std::string for an overlapping copy (a false
    // -Wrestrict).
    for (int i = 0; i < count; ++i) {
        text.append("[").append(std::to_string(i)).append("]\n");
    }
    return text + "[VOLUMES]\nLine=17\n[LABELS]\nMic=Vox\n";
}

struct HostileSnapshot {
    const char* name;
    std::function<std::string()> bytes;
    // Empty for a file that is no snapshot: it loads nothing and changes nothing.
    std::function<void(const TfrmMain&)> expect;
};

// The user's desk as kUsersDesk left it.
void ExpectUsersDesk(const TfrmMain& w) {
    EXPECT_EQ(w.view(desk::Line).Controls().fader->value(), 5);
    EXPECT_EQ(w.view(desk::Line).Controls().label->caption(), QStringLiteral("Guitar"));
    EXPECT_EQ(w.view(desk::Mic).Controls().label->caption(), QStringLiteral("Voice"));
}

const HostileSnapshot kHostileSnapshots[] = {
    {"tenMegabytes", TenMegabytesOfSnapshot, {}},
    {"binaryJunkWithNuls", JunkWithNuls, {}},
    {"oneMegabyteLine", [] { return LongLine(1000 * 1000); }, {}},
    {"hundredThousandSections", [] { return ManySections(100000); }, {}},
    {"sixtyKilobyteLine", [] { return LongLine(60 * 1000); },
     [](const TfrmMain& w) {
         EXPECT_EQ(w.view(desk::Line).Controls().label->caption(), QString(63, QLatin1Char('x')));
         EXPECT_EQ(w.view(desk::Cd).Controls().label->caption(), QStringLiteral("Drums"));
         EXPECT_EQ(w.view(desk::Line).Controls().fader->value(), 17);
     }},
    {"fiveThousandSections", [] { return ManySections(5000); },
     [](const TfrmMain& w) {
         EXPECT_EQ(w.view(desk::Line).Controls().fader->value(), 17);
         EXPECT_EQ(w.view(desk::Mic).Controls().label->caption(), QStringLiteral("Vox"));
     }},
    {"invalidUtf8",
     [] {
         return std::string(
             "[LABELS]\nLine=Caf\xE9\nCD=\xFF\xFE\x80\nAux=\xED\xA0\x80\n[VOLUMES]\nLine=17\n");
     },
     [](const TfrmMain& w) {
         // Bytes that are not UTF-8 are an older Windows system's names.
         EXPECT_EQ(w.view(desk::Line).Controls().label->caption(), QStringLiteral("Caf\u00E9"));
         EXPECT_EQ(w.view(desk::Cd).Controls().label->caption(), QStringLiteral("\u00FF\u00FE\u20AC"));
         EXPECT_FALSE(w.view(desk::Aux).Controls().label->caption().isEmpty());
         EXPECT_EQ(w.view(desk::Line).Controls().fader->value(), 17);
     }},
};

class HostileSnapshotFile : public FakeCardConsoleFixture,
                            public ::testing::WithParamInterface<HostileSnapshot> {};

TEST_P(HostileSnapshotFile, opensOrIsRefusedWithTheLoadBoxAndChangesNoFile) {
    programFolder.Write("Last.ovs", kUsersDesk);
    QTemporaryDir userFolder;
    const std::string hostile = userFolder.path().toStdString() + "/hostile.ovs";
    {
        std::ofstream out(hostile, std::ios::binary);
        out << GetParam().bytes();
    }
    const FolderContents userFiles = ReadFolder(userFolder.path().toStdString());
    Start();

    desktop.fileDialogs.AnswerNext(QString::fromStdString(hostile));
    ChooseMenuItem(*window, "OpenSnapshot1");
    if (GetParam().expect) {
        EXPECT_TRUE(desktop.messageBox.Boxes().empty());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Orvalo v1.1 - hostile.ovs[*]"));
        GetParam().expect(*window);
    } else {
        EXPECT_EQ(BoxTexts(desktop), std::vector<std::string>{"ERROR: Could not load the snapshot?"});
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Orvalo v1.1"));
        ExpectUsersDesk(*window);
        desktop.messageBox.Clear();
    }
    ExpectDeskInRange(*window);

    Close();
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
    EXPECT_EQ(ReadFolder(userFolder.path().toStdString()), userFiles);
    FolderContents expected{{"Last.ovs", programFolder.Read("Last.ovs")},
                            {"Orvalo.INI", programFolder.Read("Orvalo.INI")}};
    EXPECT_EQ(ReadFolder(programFolder.Path()), expected);
}

INSTANTIATE_TEST_SUITE_P(Reliability, HostileSnapshotFile, ::testing::ValuesIn(kHostileSnapshots),
                         [](const auto& info) { return std::string(info.param.name); });

using HostileProgramFiles = FakeCardConsoleFixture;

// Last.ovs is the program's own file, but one over the size limit is not a snapshot: the start falls back
// to Default.ovs, and the exit save replaces it with the desk, a snapshot that reads again.
TEST_F(HostileProgramFiles, tenMegabyteLastSnapshotFallsBackToTheDefaultAndIsReplacedAtTheClose) {
    programFolder.Write("Last.ovs", TenMegabytesOfSnapshot());
    programFolder.Write("Default.ovs", kUsersDesk);
    Start();
    ExpectUsersDesk(*window);
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());

    Close();
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
    const std::string saved = programFolder.Read("Last.ovs");
    EXPECT_LT(saved.size(), 4096u);
    EXPECT_NE(saved.find("Line=Guitar"), std::string::npos);
    EXPECT_EQ(ReadFolder(programFolder.Path()).size(), 3u)
        << "Last.ovs, Default.ovs and the settings file only";
}

struct HostileSettings {
    const char* name;
    std::function<std::string()> bytes;
    bool replacedAtClose; // a settings file the program could read gets its WorkingDir written
};

const HostileSettings kHostileSettings[] = {
    {"tenMegabytes", [] { return std::string(kTenMegabytes, 'w'); }, false},
    {"binaryJunkWithNuls", JunkWithNuls, true},
    {"oneMegabyteWorkingDir", [] { return "[Misc]\nWorkingDir=/" + std::string(1000 * 1000, 'd') + "\n"; },
     true},
    {"hundredThousandSections", [] { return ManySections(100000); }, true},
    {"invalidUtf8",
     [] { return std::string("[Misc]\nWorkingDir=/tmp/\xFF\xFE/\n[WindowPlacement]\nLeft=\xC3\n"); }, true},
};

class HostileSettingsFile : public FakeCardConsoleFixture,
                            public ::testing::WithParamInterface<HostileSettings> {};

TEST_P(HostileSettingsFile, startsAndClosesWithoutABoxAndKeepsEveryOtherFile) {
    programFolder.Write("Last.ovs", kUsersDesk);
    const std::string settings = GetParam().bytes();
    programFolder.Write("Orvalo.INI", settings);
    Start();
    EXPECT_EQ(window->view(desk::Line).Controls().label->caption(), QStringLiteral("Guitar"));
    EXPECT_FALSE(window->session().Snapshots().WorkingDir().isEmpty());
    EXPECT_LT(QFile::encodeName(window->session().Snapshots().WorkingDir()).size(), PATH_MAX)
        << "at most a path's length is read";

    Close();
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
    const FolderContents after = ReadFolder(programFolder.Path());
    EXPECT_EQ(after.size(), 2u) << "Last.ovs and the settings file only";
    if (GetParam().replacedAtClose) {
        EXPECT_LE(after.at("Orvalo.INI").size(), settings.size() + PATH_MAX);
    } else {
        EXPECT_EQ(after.at("Orvalo.INI"), settings);
    }
}

INSTANTIATE_TEST_SUITE_P(Reliability, HostileSettingsFile, ::testing::ValuesIn(kHostileSettings),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
