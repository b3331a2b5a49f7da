#include "cardtool/CardTool.h"

#include "codec/Ac97.h"
#include "driver/choice/CardChoice.h"
#include "tests/support/core/CodecFields.h"
#include "tests/support/core/TempRuntimeFolder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

class CardTool : public ::testing::Test {
protected:
    void TearDown() override { codec.Close(); }

    // The tool on the emulated card: with no device named, `auto` would take a real AC97 card of the machine.
    static Result Run(std::vector<std::string> args) {
        args.push_back(std::string(driver::kDeviceOption) + std::string(driver::kEmulatedDevice));
        std::ostringstream out;
        std::ostringstream err;
        Result result;
        result.status = driver::RunCardTool(args, out, err);
        result.out = out.str();
        result.err = err.str();
        return result;
    }
    std::string CardBytes() const {
        std::ifstream in(runtime.CardFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TempRuntimeFolder runtime;
    Ac97 codec;
};

TEST_F(CardTool, dumpPrintsTheSetupThenEveryEvenRegister) {
    const Result r = Run({"dump"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "setup=0x00000000");
    // Each line is 0xRR=0xVVVV, uppercase hex digits, registers in order.
    const auto isUpperHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); };
    std::vector<std::string> registers;
    while (std::getline(lines, line)) {
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "0x%02X=0x", static_cast<unsigned>(registers.size() * 2));
        EXPECT_EQ(line.size(), 11u) << line;
        EXPECT_EQ(line.substr(0, 7), prefix) << line;
        EXPECT_TRUE(line.size() == 11 && std::all_of(line.begin() + 7, line.end(), isUpperHex)) << line;
        registers.push_back(line);
    }
    ASSERT_EQ(registers.size(), 64u);
    EXPECT_EQ(registers[0], "0x00=0x0000");
    EXPECT_EQ(registers[0x10 / 2], "0x10=0x8808");
    EXPECT_EQ(registers[0x26 / 2], "0x26=0x000F");
    EXPECT_EQ(registers[0x7C / 2], "0x7C=0x4F52");
    EXPECT_EQ(registers[63], "0x7E=0x5601");
}

TEST_F(CardTool, setWritesThroughThePortsAsTheCodecTakesIt) {
    EXPECT_EQ(Run({"set", "0x10", "0x2020"}).status, 0);
    EXPECT_EQ(Run({"get", "0x10"}).out, "0x10=0x1F1F\n");
    EXPECT_EQ(Run({"set", "18", "1285"}).status, 0);
    EXPECT_EQ(Run({"get", "0X12"}).out, "0x12=0x0505\n");
    EXPECT_EQ(Run({"set", "0x7C", "0"}).status, 0);
    EXPECT_EQ(Run({"get", "124"}).out, "0x7C=0x4F52\n");
}

TEST_F(CardTool, seesWhatTheConsoleWroteAndTheConsoleSeesItsChanges) {
    ASSERT_TRUE(codec.Open());
    codec.Initialize();
    codec.SetRecordSource(3);
    const Result dump = Run({"dump"});
    EXPECT_EQ(dump.out.substr(0, 17), "setup=0x00004013\n");
    EXPECT_NE(dump.out.find("\n0x1A=0x0303\n"), std::string::npos);
    Run({"set", "0x1A", "0x0101"});
    EXPECT_EQ(RecordSource(codec), 1);
}

TEST_F(CardTool, faultSwitchesReachTheConsoleAndResetClearsThem) {
    EXPECT_EQ(Run({"fault", "no-device"}).status, 0);
    EXPECT_FALSE(codec.Open());
    EXPECT_EQ(Run({"get", "0x02"}).out, "0x02=0x8000\n")
        << "the tool still reaches a card the console cannot";
    Run({"fault", "fail"});
    ASSERT_TRUE(codec.Open());
    EXPECT_EQ(RecordSource(codec), std::nullopt);
    Run({"set", "0x02", "0"});
    EXPECT_EQ(Run({"reset"}).status, 0);
    EXPECT_EQ(DestinationMuted(codec, Ac97::DEST_MASTER), true);
    EXPECT_EQ(RecordSource(codec), 0);
}

TEST_F(CardTool, badInputIsOneLineWithStatusTwoAndChangesNothing) {
    Run({"set", "0x10", "0x0101"});
    const std::string before = CardBytes();
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"DUMP"},
        {"dump", "extra"},
        {"reset", "now"},
        {"get"},
        {"get", "0x11"},
        {"get", "0x80"},
        {"get", "128"},
        {"get", "ten"},
        {"get", "0x"},
        {"get", "-2"},
        {"get", "+2"},
        {"get", "0x1G"},
        {"get", "99999999999"},
        {"set", "0x10"},
        {"set", "0x10", "0x10000"},
        {"set", "0x10", "loud"},
        {"set", "0x11", "0"},
        {"set", "0x10", "1", "2"},
        {"fault"},
        {"fault", "broken"},
    };
    for (const auto& args : cases) {
        const Result r = Run(args);
        std::string shown;
        for (const std::string& arg : args) {
            shown += arg + ' ';
        }
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_EQ(r.err.rfind("orvalo-card: ", 0), 0u) << shown << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << shown << ": " << r.err;
        EXPECT_EQ(r.err.back(), '\n') << shown;
        EXPECT_EQ(CardBytes(), before) << shown;
    }
}

TEST_F(CardTool, helpIsPrintedOnStandardOutput) {
    const Result r = Run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.rfind("usage: orvalo-card", 0), 0u);
    for (const char* command :
         {"dump", "get REG", "set REG VALUE", "reset", "fault none|not-ready|fail|no-device"}) {
        EXPECT_NE(r.out.find(command), std::string::npos) << command;
    }
    // Read in a terminal of 80 columns.
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80u) << line;
    }
}

TEST_F(CardTool, unreachableCardIsStatusOne) {
    std::filesystem::create_directory_symlink("/", runtime.Path() / "orvalo");
    const Result r = Run({"dump"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("refusing"), std::string::npos) << r.err;
}

} // namespace
