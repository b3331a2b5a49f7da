#include "HelperProcess.h"
#include "codec/Ac97.h"
#include "driver/emulated/CardState.h"
#include "support/core/TempRuntimeFolder.h"

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// Tool runs sharing the card with the codec layer of this process.
constexpr int kToolRuns = 300;

// The tool writes the headphone register with the two fields apart by 7; the codec layer here writes the
// master register with both fields equal. A value of either kind in the other's register is a request
// that reached the wrong register.
std::uint16_t ToolValue(int run) {
    const int left = run % 31;
    return static_cast<std::uint16_t>((left << 8) | ((left + 7) % 31));
}

bool IsToolValue(std::uint16_t value) {
    const int left = (value >> 8) & 0x1F;
    const int right = value & 0x1F;
    return (value & ~0x1F1F) == 0 && right == (left + 7) % 31;
}

int RunTool(const std::vector<std::string>& args, const std::string& errorFile) {
    const std::string tool = BesideThisProgram("orvalo-card").toStdString();
    std::vector<char*> argv{const_cast<char*>(tool.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(const_cast<char*>(kEmulatedCardOption));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Concurrency, codecLayerAndCardToolShareTheCardWithoutARequestReachingTheWrongRegister) {
    TempRuntimeFolder runtime;
    Ac97 codec;
    const std::string toolErrors = runtime.Path().string() + "/tool-errors";
    ASSERT_TRUE(codec.Open());
    ASSERT_TRUE(codec.Initialize());

    std::atomic<bool> toolDone = false;
    std::vector<int> failedRuns;
    std::thread tool([&] {
        for (int run = 0; run < kToolRuns; ++run) {
            char value[8];
            std::snprintf(value, sizeof value, "0x%04X", ToolValue(run));
            if (RunTool({"set", "0x04", value}, toolErrors) != 0) {
                failedRuns.push_back(run);
            }
        }
        toolDone = true;
    });

    int consoleChanges = 0;
    int wrongRegister = 0;
    int damagedStates = 0;
    std::set<std::uint16_t> consoleValues{0x8000};
    while (!toolDone) {
        const int level = consoleChanges % 32;
        codec.SetDestinationVolume(Ac97::DEST_MASTER, level, 3);
        codec.SetDestinationMute(Ac97::DEST_MASTER, static_cast<std::uint8_t>(consoleChanges % 2));
        ++consoleChanges;
        const driver::CardState card = runtime.Card();
        damagedStates += driver::IsValidCardState(card) ? 0 : 1;
        const std::uint16_t master = card.registers[0x02 / 2];
        const std::uint16_t headphone = card.registers[0x04 / 2];
        const bool masterIsConsoles = ((master >> 8) & 0x1F) == (master & 0x1F);
        const bool headphoneIsTools = headphone == 0x8000 || IsToolValue(headphone);
        wrongRegister += masterIsConsoles && headphoneIsTools ? 0 : 1;
    }
    tool.join();
    codec.Close();

    RecordProperty("toolRuns", kToolRuns);
    RecordProperty("codecLayerChanges", consoleChanges);
    std::printf("tool runs: %d, codec layer changes: %d, checks finding a value in the other program's "
                "register: %d, damaged states: %d\n",
                kToolRuns, consoleChanges, wrongRegister, damagedStates);
    EXPECT_TRUE(failedRuns.empty());
    EXPECT_EQ(wrongRegister, 0);
    EXPECT_EQ(damagedStates, 0);
    EXPECT_GT(consoleChanges, 0);
    const driver::CardState end = runtime.Card();
    EXPECT_TRUE(driver::IsValidCardState(end));
    EXPECT_EQ(end.registers[0x04 / 2], ToolValue(kToolRuns - 1))
        << "the tool's last write is the register's value";
    std::FILE* errors = std::fopen(toolErrors.c_str(), "r");
    EXPECT_TRUE(errors == nullptr || std::fgetc(errors) == EOF) << "the tool reported a damaged card";
    if (errors != nullptr) {
        std::fclose(errors);
    }
}

} // namespace
