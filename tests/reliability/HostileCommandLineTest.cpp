#include "FakeCardConsoleFixture.h"
#include "HelperProcess.h"
#include "app/CommandLine.h"
#include "support/core/TempRuntimeFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr std::size_t kHundredKilobytes = 100 * 1000;

const std::string kInvalidUtf8 = "\xFF\xFE\xC3\x28\xED\xA0\x80";

class HostileCommandLine : public ::testing::Test {
protected:
    // The arguments as main() receives them: bytes, whatever their encoding.
    static QStringList Arguments(const std::vector<std::string>& bytes) {
        std::vector<char*> argv;
        for (const std::string& argument : bytes) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        return app::ArgumentsOf(static_cast<int>(argv.size()), argv.data());
    }
};

TEST_F(HostileCommandLine, hugeAndInvalidArgumentsAreSearchedLikeAnyOther) {
    struct Case {
        const char* name;
        std::string first;
        bool hide;
        bool exit;
    };
    const Case cases[] = {
        {"100 KB without a keyword", std::string(kHundredKilobytes, 'x'), false, false},
        {"100 KB ending in exit", std::string(kHundredKilobytes, 'x') + "exit", false, true},
        {"invalid UTF-8", kInvalidUtf8, false, false},
        {"invalid UTF-8 around HIDE", kInvalidUtf8 + "HIDE" + kInvalidUtf8, true, false},
        {"NUL-free control bytes", std::string("\x01\x02\x1B[31mEXIT"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList arguments = Arguments({"orvalo", c.first});
        EXPECT_EQ(app::RequestedInfo(arguments), app::InfoRequest::None);
        StartFlags flags;
        EXPECT_TRUE(app::ParseCommandLine(arguments, flags));
        EXPECT_EQ(flags.startHidden, c.hide);
        EXPECT_EQ(flags.exitAfterStart, c.exit);
    }
}

// The real program, copied into a folder of its own so that its program folder is that folder, started as a
// boot script would start it, on the emulated card. Returns the exit status, or -1 when it did not end
// within the minute.
int RunProgram(const std::string& folder, const std::string& argument) {
    const std::string program = folder + "/orvalo";
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()),
                            const_cast<char*>(kEmulatedCardOption), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(HostileCommandLine, programEndsNormallyAndWritesOnlyItsOwnFiles) {
    TempRuntimeFolder runtime;
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString();
    ASSERT_TRUE(QFile::copy(BesideThisProgram("orvalo"), folder.filePath(QStringLiteral("orvalo"))));
    std::ofstream(path + "/Last.ovs") << "[VOLUMES]\nLine=9\n[LABELS]\nLine=Guitar\n";

    for (const std::string& argument :
         {std::string(kHundredKilobytes, 'x') + "EXIT", kInvalidUtf8 + "exit" + kInvalidUtf8}) {
        EXPECT_EQ(RunProgram(path, argument), 0);
        FolderContents files = ReadFolder(path);
        EXPECT_EQ(files.size(), 3u) << "the program, Last.ovs and Orvalo.INI";
        EXPECT_NE(files["Last.ovs"].find("Line=Guitar"), std::string::npos);
        EXPECT_NE(files["Orvalo.INI"].find("WorkingDir="), std::string::npos);
    }
}

} // namespace
