#include "HelperProcess.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>

namespace {

// The files a close writes: the last snapshot and the settings.
const char* const kSavedFiles[] = {"Last.ovs", "Orvalo.INI"};

// Kill points spread over three save cycles after the console stands: before the first save, inside saves
// (writing, flushing, renaming) and between them. On a busy machine a round may land every kill before the
// first save ends, or none before it; then a round over more cycles follows, up to a few rounds.
constexpr int kKillPoints = 80;
constexpr int kCyclesCovered = 3;
constexpr int kMaxRounds = 4;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using Files = std::map<std::string, std::string>;

Files SavedFiles(const QString& folder) {
    Files files;
    for (const char* name : kSavedFiles) {
        files[name] = ReadFile(folder.toStdString() + "/" + name);
    }
    return files;
}

void PutFiles(const QString& folder, const Files& files) {
    for (const auto& [name, bytes] : files) {
        std::ofstream(folder.toStdString() + "/" + name, std::ios::binary) << bytes;
    }
}

// Runs the save loop to its end and returns what it printed.
QString RunSaveLoop(const QString& folder, int saves) {
    QProcess process;
    process.start(BesideThisProgram("orvalo-save-loop"), {folder, QString::number(saves)});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Temporary files a killed save left behind; they are never read, and are counted and cleared.
int RemoveLeftovers(const QString& folder) {
    int leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.toStdString())) {
        const std::string name = entry.path().filename().string();
        if (name != kSavedFiles[0] && name != kSavedFiles[1]) {
            ++leftovers;
            std::filesystem::remove(entry.path());
        }
    }
    return leftovers;
}

TEST(CrashSafety, everySavedFileIsTheOldOrTheNewWholeFileWhereverASaveIsKilled) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // The two complete files of each kind: desk B saved over desk A, and desk A saved over desk B.
    RunSaveLoop(scratch.path(), 2);
    const Files deskB = SavedFiles(scratch.path());
    RunSaveLoop(scratch.path(), 1);
    const Files deskA = SavedFiles(scratch.path());
    ASSERT_NE(deskA, deskB);
    const QString timing = RunSaveLoop(scratch.path(), 20);
    const qint64 cycleUs = timing.section(QStringLiteral("cycle_us="), 1).trimmed().toLongLong();
    ASSERT_GT(cycleUs, 0) << timing.toStdString();

    QTemporaryDir programFolder;
    PutFiles(programFolder.path(), deskA);
    int torn = 0;
    int foundA = 0;
    int foundB = 0;
    int leftovers = 0;
    int killPoints = 0;
    for (int round = 1; round <= kMaxRounds && (foundA == 0 || foundB == 0); ++round) {
        for (int point = 0; point < kKillPoints; ++point, ++killPoints) {
            QProcess process;
            process.start(BesideThisProgram("orvalo-save-loop"), {programFolder.path()});
            ASSERT_TRUE(process.waitForStarted());
            ASSERT_TRUE(process.waitForReadyRead(30000)) << "the save loop did not start";
            QThread::usleep(
                static_cast<unsigned long>(cycleUs * kCyclesCovered * round * point / kKillPoints));
            ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
            ASSERT_TRUE(process.waitForFinished(30000));

            for (const auto& [name, bytes] : SavedFiles(programFolder.path())) {
                if (bytes == deskA.at(name)) {
                    ++foundA;
                } else if (bytes == deskB.at(name)) {
                    ++foundB;
                } else {
                    ++torn;
                    ADD_FAILURE() << name << " torn at kill point " << point << " of round " << round << ":\n"
                                  << bytes;
                    PutFiles(programFolder.path(), deskA);
                }
            }
            leftovers += RemoveLeftovers(programFolder.path());
        }
    }
    RecordProperty("killPoints", killPoints);
    RecordProperty("oldFilesFound", foundA);
    RecordProperty("newFilesFound", foundB);
    RecordProperty("tornFiles", torn);
    RecordProperty("temporaryFilesLeft", leftovers);
    std::printf(
        "kill points tried: %d, files checked: %d, old: %d, new: %d, torn: %d, temporary files left by "
        "a kill: %d\n",
        killPoints, killPoints * 2, foundA, foundB, torn, leftovers);
    EXPECT_EQ(torn, 0);
    // The new content is written without a name; only a kill between its naming and the rename, two calls
    // apart, can leave a temporary file behind.
    EXPECT_LE(leftovers, killPoints / 10);
}

} // namespace
