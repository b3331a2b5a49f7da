#include "driver/MixerOwner.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdlib.h>

namespace {

namespace fs = std::filesystem;
using driver::MixerOwnerAnswer;
using driver::MixerOwnerOutcome;
using driver::RuleApplied;
using driver::RuleFormat;
using driver::SoundServer;
using driver::SoundServerKind;

// A file that cannot be opened reads as an empty string, so a missing rule shows up as a failed
// text search and not as an exception.
std::string Read(const fs::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A home of its own with a user configuration, udev's database and the sound cards' sysfs links; the
// programs the choice runs are recorded and answered as the test says.
class MixerOwnerTest : public ::testing::Test {
protected:
    MixerOwnerTest() {
        // mkdtemp replaces the six X's in place, so the pattern has to be a writable string that
        // outlives the call. The random part keeps tests running side by side out of each other's
        // folders.
        std::string pattern = (fs::temp_directory_path() / "orvalo-owner-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        // The config folder is named here but not created, so a test starts as a user without any
        // WirePlumber configuration, and the code under test has to make the folders it needs.
        places = {(root / "config").string(), (root / "udev").string(), (root / "sound").string()};
        fs::create_directories(root / "udev");
        fs::create_directories(root / "sound" / "card1");
        // Card 0 is known through udev. The stream is a temporary, so it is flushed and closed at
        // the end of the statement, before anything reads the file.
        std::ofstream(root / "udev" / "+sound:card0")
            << "I:1234\nE:ID_PATH=pci-0000:00:05.0\nE:SOUND_INITIALIZED=1\n";
        // Card 1 has no udev entry, just this link. Its target does not exist under the test root,
        // so the PCI address has to come from the text of the link, whose last part is
        // 0000:00:1b.0.
        fs::create_symlink("../../devices/pci0000:00/0000:00:1b.0", root / "sound" / "card1" / "device");
    }
    ~MixerOwnerTest() override {
        // The overload with an error code does not throw on a file system error, which in a
        // destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // Runs the choice for one card against the test's folders. The command runner passed along
    // starts no process: it notes the command and returns an exit status the test controls.
    MixerOwnerAnswer Set(bool on, std::optional<int> card, SoundServerKind kind = SoundServerKind::PipeWire) {
        return driver::SetMixerOwner(on, card, SoundServer{kind, true, "wireplumber", false}, places,
                                     [this](const std::vector<std::string>& command, std::string& output) {
                                         ran.push_back(command);
                                         // An empty version plays a program that is not installed:
                                         // 127 is the status a shell gives for a command it cannot
                                         // find. Otherwise the version text is the output and the
                                         // status is 0.
                                         if (command.front() == "wireplumber") {
                                             output = version;
                                             return version.empty() ? 127 : 0;
                                         }
                                         // Commands other than wireplumber end here, in these
                                         // tests the systemctl restart.
                                         return restartStatus;
                                     });
    }
    // Lists the regular files below config by relative path. If config does not exist, the
    // iterator sets the error, the loop does not run and the list is empty. Directory order is
    // unspecified, so compare the whole list only where at most one file is expected, and the size
    // otherwise.
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        std::error_code error;
        for (fs::recursive_directory_iterator entry(root / "config", error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->is_regular_file()) {
                files.push_back(fs::relative(entry->path(), root / "config").string());
            }
        }
        return files;
    }

    fs::path root;
    driver::MixerOwnerPlaces places;
    // The default is a 0.4 release, so a test that leaves this alone gets the Lua rule format.
    std::string version =
        "wireplumber\nCompiled with libwireplumber 0.4.13\nLinked with libwireplumber 0.4.13\n";
    int restartStatus = 0;
    std::vector<std::vector<std::string>> ran;
    // The exact command expected after a change. With try-restart, systemctl restarts a unit that
    // is running and does not start a stopped one.
    const std::vector<std::string> restart{"systemctl", "--user", "try-restart", "wireplumber.service"};
};

TEST_F(MixerOwnerTest, theCardIsNamedByItsBusPathNeverItsNumber) {
    EXPECT_EQ(driver::CardBusPath(0, places), "pci-0000:00:05.0") << "udev's own";
    EXPECT_EQ(driver::CardBusPath(1, places), "pci-0000:00:1b.0") << "a PCI address without udev";
    // Card 2 has neither a udev entry nor a sysfs link, and other tests use it as the card without
    // a bus path.
    EXPECT_EQ(driver::CardBusPath(2, places), std::nullopt);
    // The value would close the quoted string in the Lua rule and append code of its own. The
    // whole path is turned down; it is not escaped or shortened.
    std::ofstream(root / "udev" / "+sound:card3") << "E:ID_PATH=pci\" }) os.execute(\"x\") --\n";
    EXPECT_EQ(driver::CardBusPath(3, places), std::nullopt) << "nothing that could break out of the quotes";
}

TEST_F(MixerOwnerTest, theFormatFollowsTheWirePlumberFound) {
    EXPECT_EQ(driver::RuleFormatOf(version), RuleFormat::Lua);
    EXPECT_EQ(driver::RuleFormatOf("Compiled with libwireplumber 0.5.8\n"), RuleFormat::SpaJson);
    // The major number has to count too: 1.0.0 has minor 0, so a check of the minor number against
    // 5 alone would wrongly pick Lua.
    EXPECT_EQ(driver::RuleFormatOf("Compiled with libwireplumber 1.0.0\n"), RuleFormat::SpaJson);
    // Text without a library version gives no format at all, not a default one.
    EXPECT_EQ(driver::RuleFormatOf("bash: wireplumber: command not found"), std::nullopt);
}

TEST_F(MixerOwnerTest, onWritesOneRuleFileOfItsOwnAndRestartsWirePlumberOffRemovesExactlyIt) {
    struct Case {
        const char* version;
        const char* file;
        std::vector<const char*> text;
    };
    // One case per rule format: the version decides the folder, the file extension and the syntax,
    // while the bus path in the file name keeps its colons and dots.
    const Case cases[] = {
        {"Linked with libwireplumber 0.4.13",
         "wireplumber/main.lua.d/60-orvalo-owns-pci-0000:00:05.0.lua",
         {"table.insert(alsa_monitor.rules, {", "{ \"device.bus-path\", \"equals\", \"pci-0000:00:05.0\" },",
          "[\"api.alsa.soft-mixer\"] = true,"}},
        {"Linked with libwireplumber 0.5.8",
         "wireplumber/wireplumber.conf.d/60-orvalo-owns-pci-0000:00:05.0.conf",
         {"monitor.alsa.rules = [", "device.bus-path = \"pci-0000:00:05.0\"", "update-props = {",
          "api.alsa.soft-mixer = true"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        version = c.version;
        // The fixture lives through both cases, so the commands of the first must not be mistaken
        // for those of the second.
        ran.clear();
        // The user's own files beside it stay as they are.
        fs::create_directories(root / "config" / "wireplumber" / "main.lua.d");
        // The file sits in the same folder as the Lua rule, where a removal that cleared the
        // folder would take it along.
        std::ofstream(root / "config" / "wireplumber" / "main.lua.d" / "51-mine.lua") << "-- mine\n";

        const MixerOwnerAnswer on = Set(true, 0);
        EXPECT_TRUE(on.Done());
        EXPECT_EQ(on.outcome, MixerOwnerOutcome::Owned);
        EXPECT_EQ(on.busPath, "pci-0000:00:05.0");
        EXPECT_EQ(on.file, (root / "config" / c.file).string());
        EXPECT_EQ(on.applied, RuleApplied::WirePlumberRestarted);
        // The restart has to be the last command: WirePlumber reads its rules when it starts, so
        // the file must be in place by then.
        EXPECT_EQ(ran.back(), restart);
        // The user's file and the new rule, nothing else. ASSERT stops here because the text
        // checks below make no sense without the rule.
        ASSERT_EQ(Files().size(), 2u);
        const std::string text = Read(root / "config" / c.file);
        for (const char* line : c.text) {
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        }
        EXPECT_TRUE(driver::OwnsMixer("pci-0000:00:05.0", places));
        // Card 1 has a bus path too, but the rule written for card 0 must not count for it.
        EXPECT_FALSE(driver::OwnsMixer("pci-0000:00:1b.0", places));

        const MixerOwnerAnswer off = Set(false, 0);
        EXPECT_TRUE(off.Done());
        EXPECT_EQ(off.outcome, MixerOwnerOutcome::GivenBack);
        EXPECT_EQ(off.busPath, "pci-0000:00:05.0");
        EXPECT_EQ(off.applied, RuleApplied::WirePlumberRestarted);
        // The full list is compared, so a leftover rule, a temporary file or a lost user file
        // would each fail here.
        EXPECT_EQ(Files(), (std::vector<std::string>{"wireplumber/main.lua.d/51-mine.lua"}));
        EXPECT_EQ(Read(root / "config" / "wireplumber" / "main.lua.d" / "51-mine.lua"), "-- mine\n");
        EXPECT_FALSE(driver::OwnsMixer("pci-0000:00:05.0", places));
    }
}

// Two cards whose bus paths differ only in punctuation (two USB interfaces of one hub port, say) each get
// a rule of their own: one card's choice never touches the other's.
TEST_F(MixerOwnerTest, cardsWhoseBusPathsDifferOnlyInPunctuationHaveRulesOfTheirOwn) {
    // With every punctuation mark turned into '-', this path and the next both become
    // pci-0000-00-14-0-usb-0-1-2-1-0, so file names made that way would collide.
    std::ofstream(root / "udev" / "+sound:card2") << "E:ID_PATH=pci-0000:00:14.0-usb-0:1.2:1.0\n";
    std::ofstream(root / "udev" / "+sound:card3") << "E:ID_PATH=pci-0000:00:14.0-usb-0:1:2.1.0\n";
    for (const char* linked : {"Linked with libwireplumber 0.4.13", "Linked with libwireplumber 0.5.8"}) {
        SCOPED_TRACE(linked);
        version = linked;
        const MixerOwnerAnswer two = Set(true, 2);
        const MixerOwnerAnswer three = Set(true, 3);
        ASSERT_EQ(two.outcome, MixerOwnerOutcome::Owned);
        ASSERT_EQ(three.outcome, MixerOwnerOutcome::Owned);
        EXPECT_NE(two.file, three.file);
        EXPECT_EQ(Files().size(), 2u);

        // Card 2 goes first while card 3's rule is still there. Under a shared name this would
        // delete card 3's rule as well.
        EXPECT_EQ(Set(false, 2).outcome, MixerOwnerOutcome::GivenBack);
        EXPECT_FALSE(driver::OwnsMixer(two.busPath, places));
        EXPECT_TRUE(driver::OwnsMixer(three.busPath, places));
        EXPECT_NE(Read(three.file).find("pci-0000:00:14.0-usb-0:1:2.1.0"), std::string::npos);
        EXPECT_EQ(Set(false, 3).outcome, MixerOwnerOutcome::GivenBack);
        // An empty tree at the end lets the second format start from the same state as the first.
        EXPECT_TRUE(Files().empty());
    }
}

// Earlier versions named the rule with every character but letters and digits as '-'. Such a file is the
// card's own when it holds that card's rule: it counts, and "off" removes it; another card's rule under the
// same name stays that card's.
TEST_F(MixerOwnerTest, aRuleUnderItsEarlierNameIsTheCardsOnlyWhenItHoldsThatCardsRule) {
    const fs::path folder = root / "config" / "wireplumber" / "main.lua.d";
    fs::create_directories(folder);
    const fs::path earlier = folder / "60-orvalo-owns-pci-0000-00-05-0.lua";
    const std::string busPath = "pci-0000:00:05.0";

    // The file name fits card 0, but the rule inside names a different bus path, the one with
    // dashes. The name alone must not make it card 0's rule.
    std::ofstream(earlier) << driver::RuleText(RuleFormat::Lua, "pci-0000-00-05-0");
    EXPECT_FALSE(driver::OwnsMixer(busPath, places));
    EXPECT_EQ(Set(false, 0).outcome, MixerOwnerOutcome::AlreadyGivenBack);
    EXPECT_TRUE(fs::exists(earlier));

    // Opening the stream truncates the file, so the same name now holds card 0's real path and the
    // answers below turn around.
    std::ofstream(earlier) << driver::RuleText(RuleFormat::Lua, busPath);
    EXPECT_TRUE(driver::OwnsMixer(busPath, places));
    EXPECT_EQ(Set(false, 0).outcome, MixerOwnerOutcome::GivenBack);
    EXPECT_FALSE(fs::exists(earlier));
    EXPECT_FALSE(driver::OwnsMixer(busPath, places));

    // Turned on again, the card has its rule once, under the new name.
    std::ofstream(earlier) << driver::RuleText(RuleFormat::Lua, busPath);
    // Turning on writes the new name and also takes the earlier file away. If both stayed, the
    // list below would have two entries.
    const MixerOwnerAnswer on = Set(true, 0);
    EXPECT_EQ(on.outcome, MixerOwnerOutcome::Owned);
    EXPECT_EQ(Files(),
              (std::vector<std::string>{"wireplumber/main.lua.d/60-orvalo-owns-pci-0000:00:05.0.lua"}));
}

TEST_F(MixerOwnerTest, withoutARunningWirePlumberTheNextLoginAppliesIt) {
    // A failed restart does not undo the rule: the outcome is still Owned, and just the time it
    // takes effect changes.
    restartStatus = 5;
    const MixerOwnerAnswer on = Set(true, 0);
    EXPECT_EQ(on.outcome, MixerOwnerOutcome::Owned);
    EXPECT_EQ(on.applied, RuleApplied::AtNextLogin);
    ran.clear();
    // Without a sound server, "off" removes the file without running any command, not even the
    // version query.
    const MixerOwnerAnswer off = Set(false, 0, SoundServerKind::None);
    EXPECT_EQ(off.outcome, MixerOwnerOutcome::GivenBack);
    EXPECT_EQ(off.applied, RuleApplied::AtNextLogin);
    EXPECT_EQ(ran.size(), 0u) << "no server runs: nothing to restart";
    const MixerOwnerAnswer again = Set(false, 0);
    // Asking for a state that already holds counts as done, so a caller need not check first.
    EXPECT_TRUE(again.Done());
    EXPECT_EQ(again.outcome, MixerOwnerOutcome::AlreadyGivenBack);
    EXPECT_EQ(again.busPath, "pci-0000:00:05.0");
}

TEST_F(MixerOwnerTest, whereNoRuleCanBeMadeNothingChangesAndTheAnswerSaysWhy) {
    struct Case {
        const char* name;
        std::optional<int> card;
        SoundServerKind kind;
        const char* version;
        MixerOwnerOutcome outcome;
    };
    // Each case breaks one condition and leaves the version valid, apart from the last, whose
    // empty version makes the runner return 127. The second also has no server, yet the answer
    // must name the card as the reason.
    const Case cases[] = {
        {"PulseAudio", 0, SoundServerKind::PulseAudio, "Linked with libwireplumber 0.4.13",
         MixerOwnerOutcome::PulseAudio},
        {"the emulated card", std::nullopt, SoundServerKind::None, "Linked with libwireplumber 0.4.13",
         MixerOwnerOutcome::NotAKernelCard},
        {"no bus path", 2, SoundServerKind::PipeWire, "Linked with libwireplumber 0.4.13",
         MixerOwnerOutcome::NoBusPath},
        {"no WirePlumber", 0, SoundServerKind::PipeWire, "", MixerOwnerOutcome::NoWirePlumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        version = c.version;
        const MixerOwnerAnswer answer = Set(true, c.card, c.kind);
        EXPECT_FALSE(answer.Done());
        EXPECT_EQ(answer.outcome, c.outcome);
        // A refusal must come before anything is written: not a single file may be left behind.
        EXPECT_TRUE(Files().empty());
    }
}

// What the file system refuses, even to root (no permissions needed to refuse): the answer names the file
// that could not be written, or the system's reason the rule could not be removed, and the rule stays as it
// was.
TEST_F(MixerOwnerTest, aRuleTheFileSystemRefusesIsReportedAndNothingChanges) {
    // A file where the rules' folder goes.
    version = "Linked with libwireplumber 0.5.8";
    // Version 0.5.8 makes this the rule's folder. A regular file under that name makes creating
    // the folder fail for every user, where a permission bit would not stop root.
    const fs::path rules = root / "config" / "wireplumber" / "wireplumber.conf.d";
    fs::create_directories(rules.parent_path());
    std::ofstream(rules) << "a file where the rules' folder goes\n";
    const MixerOwnerAnswer on = Set(true, 0);
    EXPECT_FALSE(on.Done());
    EXPECT_EQ(on.outcome, MixerOwnerOutcome::NotWritten);
    // The file and the bus path are filled in on failure too, so the message can say what could
    // not be written.
    EXPECT_EQ(on.file, (rules / "60-orvalo-owns-pci-0000:00:05.0.conf").string());
    EXPECT_EQ(on.busPath, "pci-0000:00:05.0");

    // A folder where the rule's file goes: no file can take its place, and none can remove it.
    fs::remove(rules);
    const fs::path rule = rules / "60-orvalo-owns-pci-0000:00:05.0.conf";
    // The inner folder matters: a plain remove can delete an empty directory, but not one with
    // something in it.
    fs::create_directories(rule / "something");
    EXPECT_EQ(Set(true, 0).outcome, MixerOwnerOutcome::NotWritten);
    const MixerOwnerAnswer off = Set(false, 0);
    EXPECT_FALSE(off.Done());
    EXPECT_EQ(off.outcome, MixerOwnerOutcome::NotRemoved);
    EXPECT_EQ(off.file, rule.string());
    EXPECT_FALSE(off.error.empty());
    // The folder's content is still there, so "off" did not delete recursively.
    EXPECT_TRUE(fs::exists(rule / "something"));
}

} // namespace
