/*
 * Checks Settings, which maps each Setting to a line or a section of an INI file, by putting text
 * in the file and reading through the object, or the other way round. Single values go through
 * Text, Number and Set, lists through List, SetEntries, RemoveEntry and ReplaceList. Listeners are
 * told after a successful save that changed something, so they can read the new value back at
 * once.
 */
#include "platform/Settings.h"

#include "TempFolder.h"
#include "platform/Profile.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::Setting;
using platform::Settings;

// The names users' files hold: each setting read from its own line, and its default where the line is
// missing or empty.
struct Stored {
    Setting setting;
    const char* line; // "[Section]\nKey=value\n"
    // This has to differ from defaultValue, or a line that was never read would go unnoticed.
    const char* value;
    const char* defaultValue;
};

// A changed section or key name here means that files users already have lose that setting and
// fall back to its default.
const Stored kStored[] = {
    {Setting::WorkingDir, "[Misc]\nWorkingDir=/music/\n", "/music/", ""},
    {Setting::WindowLeft, "[WindowPlacement]\nLeft=40\n", "40", "0"},
    {Setting::WindowTop, "[WindowPlacement]\nTop=50\n", "50", "0"},
    {Setting::CardDevice, "[Card]\nDevice=hw:1\n", "hw:1", "auto"},
    {Setting::MidiConnect, "[Midi]\nConnect=nanoKONTROL\n", "nanoKONTROL", ""},
    {Setting::MidiPickup, "[Midi]\nPickup=0\n", "0", "1"},
    {Setting::MidiProgramChange, "[Midi]\nProgramChange=1\n", "1", "0"},
    {Setting::RemoteEnabled, "[Remote]\nEnabled=1\n", "1", "0"},
    {Setting::RemoteAddress, "[Remote]\nAddress=192.168.1.5\n", "192.168.1.5", "127.0.0.1"},
    {Setting::RemotePort, "[Remote]\nPort=9000\n", "9000", "8470"},
    {Setting::OscEnabled, "[Remote]\nOsc=1\n", "1", "0"},
    {Setting::OscPort, "[Remote]\nOscPort=9001\n", "9001", "8471"},
    {Setting::OscAllowed, "[Remote]\nOscAllowed=10.0.0.2 10.0.0.3\n", "10.0.0.2 10.0.0.3", ""},
};

TEST(SettingsTest, eachSettingIsReadFromItsOwnLineElseItsDefault) {
    TempFolder folder;
    // One object serves all the rewrites below and is made before the file exists, so a value kept
    // from an earlier read would fail the test.
    const Settings settings(folder.Path("Orvalo.INI"));
    for (const Stored& stored : kStored) {
        folder.Write("Orvalo.INI", stored.line);
        EXPECT_EQ(settings.Text(stored.setting), stored.value) << stored.line;
        EXPECT_TRUE(settings.Stored(stored.setting)) << stored.line;

        const std::string line = stored.line;
        // Cuts just after the first '=', so "[Card]\nDevice=hw:1\n" becomes "[Card]\nDevice=\n".
        folder.Write("Orvalo.INI", line.substr(0, line.find('=') + 1) + "\n");
        EXPECT_EQ(settings.Text(stored.setting), stored.defaultValue) << "empty: " << stored.line;
        EXPECT_EQ(settings.Number(stored.setting), std::atoi(stored.defaultValue))
            << "empty: " << stored.line;

        folder.Write("Orvalo.INI", "[Other]\nKey=1\n");
        EXPECT_EQ(settings.Text(stored.setting), stored.defaultValue) << "missing: " << stored.line;
        EXPECT_FALSE(settings.Stored(stored.setting)) << stored.line;
    }
}

TEST(SettingsTest, writesLandOnTheSameLinesAndKeepTheRestOfTheFile) {
    TempFolder folder;
    // The header with a space is a different section and must stay empty. The existing key keeps
    // its spelling "left", while Top, which is missing, is added below it.
    folder.Write("Orvalo.INI", "; mine\n[window placement]\n[WindowPlacement]\nleft = 1\n[Misc]\nOther=x\n");
    Settings settings(folder.Path("Orvalo.INI"));
    ASSERT_TRUE(settings.Set({{Setting::WindowLeft, "40"}, {Setting::WindowTop, "50"}}));
    ASSERT_TRUE(settings.Set(Setting::WorkingDir, "/music/"));
    EXPECT_EQ(folder.Read("Orvalo.INI"), "; mine\n[window placement]\n[WindowPlacement]\nleft=40\nTop=50\n"
                                         "[Misc]\nOther=x\nWorkingDir=/music/\n");
}

TEST(SettingsTest, aListIsItsSectionsEntriesWrittenInOneGo) {
    TempFolder folder;
    folder.Write("Orvalo.INI", "[MidiMap]\nVolume.Line=CC 1 7\nVolume.Cd=CC 1 8\n[Midi]\nPickup=0\n");
    Settings settings(folder.Path("Orvalo.INI"));
    // The entries to write and the keys to remove go in one call, so CC 1 7 moves from Volume.Line
    // to Pan.Line in a single save.
    ASSERT_TRUE(settings.SetEntries(Setting::MidiMap, {{"Pan.Line", "CC 1 7"}}, {"Volume.Line"}));
    EXPECT_EQ(settings.List(Setting::MidiMap),
              (Settings::Entries{{"Volume.Cd", "CC 1 8"}, {"Pan.Line", "CC 1 7"}}));
    ASSERT_TRUE(settings.RemoveEntry(Setting::MidiMap, "volume.cd"));
    EXPECT_EQ(settings.List(Setting::MidiMap), (Settings::Entries{{"Pan.Line", "CC 1 7"}}));

    ASSERT_TRUE(settings.ReplaceList(Setting::RemoteDevices, {{"a", "1"}, {"b", "2"}}));
    // The new list replaces the old one as a whole, so "a" is gone, not merged with b=3.
    ASSERT_TRUE(settings.ReplaceList(Setting::RemoteDevices, {{"b", "3"}}));
    EXPECT_EQ(folder.Read("Orvalo.INI"),
              "[MidiMap]\nPan.Line=CC 1 7\n[Midi]\nPickup=0\n\n[RemoteDevices]\nb=3\n");
}

TEST(SettingsTest, listenersHearEachChangedSettingOnceTheFileHoldsIt) {
    TempFolder folder;
    folder.Write("Orvalo.INI", "[Card]\nDevice=hw:0\n");
    Settings settings(folder.Path("Orvalo.INI"));
    std::vector<std::pair<Setting, std::string>> heard;
    const int id = settings.OnChanged([&](Setting setting) {
        // Reading the setting inside the callback shows that the file already holds the new value.
        // MidiMap is a list without a single text, so an empty string stands in for it.
        heard.emplace_back(setting, setting == Setting::MidiMap ? std::string() : settings.Text(setting));
    });

    settings.Set(Setting::CardDevice, "hw:0"); // as stored already
    settings.Set({{Setting::CardDevice, "hw:1"}, {Setting::WorkingDir, "/music/"}});
    settings.RemoveEntry(Setting::MidiMap, "Volume.Line"); // nothing to remove
    settings.SetEntries(Setting::MidiMap, {{"Volume.Line", "CC 1 7"}});
    EXPECT_EQ(heard,
              (std::vector<std::pair<Setting, std::string>>{
                  {Setting::CardDevice, "hw:1"}, {Setting::WorkingDir, "/music/"}, {Setting::MidiMap, ""}}));

    heard.clear();
    settings.StopListening(id);
    settings.Set(Setting::CardDevice, "hw:2");
    EXPECT_TRUE(heard.empty());
}

TEST(SettingsTest, aWriteThatFailsChangesNothingAndTellsNobody) {
    TempFolder folder;
    // A file the profile functions refuse to read is never replaced.
    const std::string tooLarge =
        "[Card]\nDevice=hw:0\n" + std::string(platform::ProfileDocument::kMaxFileSize, ';');
    folder.Write("Orvalo.INI", tooLarge);
    Settings settings(folder.Path("Orvalo.INI"));
    bool heard = false;
    settings.OnChanged([&](Setting) { heard = true; });
    EXPECT_FALSE(settings.Set(Setting::CardDevice, "hw:1"));
    // The file has no [RemoteDevices] section, so an empty list would change nothing, yet the call
    // must still report failure because the file cannot be read.
    EXPECT_FALSE(settings.ReplaceList(Setting::RemoteDevices, {}));
    EXPECT_FALSE(heard);
    EXPECT_EQ(folder.Read("Orvalo.INI"), tooLarge);
}

} // namespace
