/*
 * Covers how a sound card is picked and reached: the automatic choice from a list, the --device
 * option, the settings file, opening the card through Ac97, and the command-line tool. The choice
 * made with UseCard is shared state that the next Open acts on, so a test sets it before opening.
 * The test ALSA card answers to the name sblive, and its controls show what a register write
 * really did.
 */
#include "driver/CardChoice.h"

#include "cardtool/CardTool.h"
#include "codec/Ac97.h"
#include "platform/AppFolder.h"
#include "tests/support/core/TempRuntimeFolder.h"
#include "tests/support/core/TestAlsaCard.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using driver::AlsaCardInfo;

AlsaCardInfo Card(const char* device, const char* driverName, const char* components) {
    return {device, "name", "codec", driverName, components, ""};
}

TEST(CardChoice, autoPrefersAnEmu10k1AmongTheCardsOfTheAc97Layer) {
    struct Case {
        const char* name;
        std::vector<AlsaCardInfo> cards;
        std::optional<std::size_t> chosen;
    };
    // The expected value is a position in the list; an empty one stands for the emulated card.
    // Cards whose components begin with AC97a are eligible, and among them EMU10K1 wins from a
    // later position: ICH at 0 and EMU10K1 at 1 gives 1. Without an EMU10K1 the first eligible
    // card is taken.
    const Case cases[] = {
        {"no card: the emulated card", {}, std::nullopt},
        {"no AC97 card: the emulated card", {Card("hw:0", "HDA-Intel", "HDA:10ec0887")}, std::nullopt},
        {"the first AC97 card of any driver",
         {Card("hw:0", "HDA-Intel", "HDA:10ec0887"), Card("hw:1", "ICH", "AC97a:41445374"),
          Card("hw:2", "VIA82XX", "AC97a:56494161")},
         1},
        {"an EMU10K1 before any other",
         {Card("hw:0", "ICH", "AC97a:41445374"), Card("hw:1", "EMU10K1", "AC97a:83847609")},
         1},
        {"an EMU10K1 outside the AC97 layer is not taken", {Card("hw:0", "EMU10K1", "")}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(driver::AutoChoice(c.cards), c.chosen);
    }
}

TEST(CardChoice, theDeviceOptionIsTakenFromAnywhereOnTheCommandLine) {
    std::vector<std::string> args{"--device=hw:1", "EXIT", "--device=sblive"};
    // Both --device arguments leave the list, the overridden one too, so that what remains is only
    // the command.
    EXPECT_EQ(driver::TakeDeviceOption(args), "sblive") << "the last one counts";
    EXPECT_EQ(args, std::vector<std::string>{"EXIT"});
    std::vector<std::string> none{"HIDE"};
    EXPECT_EQ(driver::TakeDeviceOption(none), std::nullopt);
}

TEST(CardChoice, theSettingsFileNamesTheDeviceWithAutoAsDefault) {
    TempRuntimeFolder folder;
    const std::string ini = (folder.Path() / "Orvalo.INI").string();
    EXPECT_EQ(driver::ConfiguredDevice(ini), "auto");
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next read. Opening the file again truncates it, which leaves the empty Device below as
    // its only entry.
    std::ofstream(ini) << "[Misc]\nWorkingDir=/tmp\n[Card]\nDevice=hw:Live\n";
    EXPECT_EQ(driver::ConfiguredDevice(ini), "hw:Live");
    std::ofstream(ini) << "[Card]\nDevice=\n";
    EXPECT_EQ(driver::ConfiguredDevice(ini), "auto");
}

TEST(CardChoice, aNamedDeviceIsUsedAsItIsWithNoFallback) {
    TempRuntimeFolder runtime;
    TestAlsaCard card;
    Ac97 codec;
    driver::UseCard(TestAlsaCard::kDevice);
    ASSERT_TRUE(codec.Open());
    EXPECT_EQ(driver::CardInUse().title, "SB Live! Value [CT4832], SigmaTel STAC9721,23 (sblive)");
    codec.Close();
    driver::UseCard("nosuchcard");
    EXPECT_FALSE(codec.Open()) << "no silent fallback to another card";
    driver::UseCard("emulated");
    ASSERT_TRUE(codec.Open());
    EXPECT_EQ(driver::CardInUse().title, "emulated card");
    codec.Close();
}

struct ToolResult {
    int status;
    std::string out;
    std::string err;
};

// Runs the tool in-process and captures both streams. In these tests status 0 is success, 1 a card
// that cannot be reached and 2 a command refused for this kind of card.
ToolResult RunTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = driver::RunCardTool(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(CardChoice, theCardToolWorksOnARealCardThroughItsControls) {
    TempRuntimeFolder runtime;
    TestAlsaCard card;
    EXPECT_EQ(RunTool({"--device=sblive", "set", "0x10", "0x0A05"}).status, 0);
    // The register counts attenuation and the control counts volume: 0x0A05 holds 10 on the left
    // and 5 on the right, so the control shows 31 - 10 = 21 and 31 - 5 = 26. The top bit is clear,
    // so the switch below is on.
    EXPECT_EQ(card.Get("Line Playback Volume"), (std::array<long, 2>{21, 26}));
    EXPECT_EQ(card.Get("Line Playback Switch"), (std::array<long, 2>{1, 0}));
    // Changed without the tool's knowledge: the next get must show this mute as the top bit of
    // 0x9F1F.
    card.Set("CD Playback Switch", {0, 0});
    const ToolResult get = RunTool({"get", "0x12", "--device=sblive"});
    EXPECT_EQ(get.status, 0);
    EXPECT_EQ(get.out, "0x12=0x9F1F\n");
    const ToolResult dump = RunTool({"--device=sblive", "dump"});
    EXPECT_EQ(dump.status, 0);
    EXPECT_NE(dump.out.find("0x10=0x0A05\n"), std::string::npos) << dump.out;
    EXPECT_EQ(dump.out.find("setup="), std::string::npos) << "the setup port is the kernel's";

    // The first element spells out its type so that the compiler can deduce the type of the braced
    // list.
    for (const std::vector<std::string>& emulatedOnly :
         {std::vector<std::string>{"--device=sblive", "reset"}, {"--device=sblive", "fault", "fail"}}) {
        const ToolResult refused = RunTool(emulatedOnly);
        EXPECT_EQ(refused.status, 2);
        EXPECT_NE(refused.err.find("emulated card only"), std::string::npos) << refused.err;
        EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1);
    }
    EXPECT_EQ(RunTool({"--device=nosuchcard", "dump"}).status, 1);

    card.SetPresent(false);
    EXPECT_EQ(RunTool({"--device=sblive", "get", "0x10"}).status, 1) << "a card that has gone away";
}

TEST(CardChoice, cardsMarksTheOneAutoTakesWhatEachLacksAndWhoSharesIt) {
    const auto lackingOf = [](const std::string& device) {
        return device == "hw:1" ? std::vector<std::string>{"Video", "In-2-Out"} : std::vector<std::string>{};
    };
    // hw:0 is reported as shared too, yet its entry below has no such line: the details are given
    // only for cards the AC97 layer serves.
    const auto sharedWithOf = [](const std::string& device) {
        return device == "hw:0" || device == "hw:1" ? std::string("PipeWire (wireplumber)") : std::string();
    };
    std::ostringstream listing;
    driver::DescribeCards(
        {{"hw:0", "HDA Intel PCH", "Realtek ALC887-VD", "HDA-Intel", "HDA:10ec0887", ""},
         {"hw:1", "SB Live! Value [CT4832]", "SigmaTel STAC9721,23", "EMU10K1", "AC97a:83847609", ""},
         {"hw:2", "Intel ICH5", "Analog Devices AD1981B", "ICH", "AC97a:41445374", ""}},
        lackingOf, sharedWithOf, listing);
    EXPECT_EQ(listing.str(), "hw:0  HDA Intel PCH, Realtek ALC887-VD (hw:0)\n"
                             "      not served by the kernel's AC97 layer\n"
                             "hw:1  SB Live! Value [CT4832], SigmaTel STAC9721,23 (hw:1)  [auto]\n"
                             "      lacks: Video, In-2-Out\n"
                             "      mixer shared with PipeWire (wireplumber)\n"
                             "hw:2  Intel ICH5, Analog Devices AD1981B (hw:2)\n");
    std::ostringstream none;
    driver::DescribeCards({}, lackingOf, sharedWithOf, none);
    EXPECT_EQ(none.str(), "no ALSA cards\nauto takes the emulated card\n");
    // The cards of the running machine are unknown, so only the status is checked.
    EXPECT_EQ(RunTool({"cards"}).status, 0);
}

} // namespace
