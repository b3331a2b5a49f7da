#include "TempFolder.h"
#include "platform/Profile.h"
#include "support/core/AsOrdinaryUser.h"

#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::GetPrivateProfileInt;
using platform::GetPrivateProfileString;
using platform::ProfileDocument;
using platform::WritePrivateProfileString;

struct WriteCase {
    const char* what;
    std::optional<std::string> before; // nullopt: no file yet
    const char* section;
    const char* key;
    std::string value;
    std::string after;
};

const WriteCase kWriteCases[] = {
    {"a missing file is created", std::nullopt, "S", "k", "v", "[S]\nk=v\n"},
    {"a missing section is added at the end", "[A]\nx=1\n", "B", "k", "v", "[A]\nx=1\n\n[B]\nk=v\n"},
    {"a last line without line end gets one", "[A]\nx=1", "B", "k", "v", "[A]\nx=1\n\n[B]\nk=v\n"},
    {"a missing key goes after the last key of its section", "[A]\nx=1\n\n; about B\n[B]\ny=2\n", "a", "z",
     "3", "[A]\nx=1\nz=3\n\n; about B\n[B]\ny=2\n"},
    {"a key of an empty section goes under its header", "[A]\n[B]\n", "A", "k", "1", "[A]\nk=1\n[B]\n"},
    {"a value is replaced in its own line, the key keeping its spelling",
     "[general]\n  FLAGS = 1 ; x\nOther=2\n", "GENERAL", "flags", "5", "[general]\n  FLAGS=5\nOther=2\n"},
    {"only the first of duplicate keys is replaced", "[S]\nk=1\nk=2\n", "S", "k", "9", "[S]\nk=9\nk=2\n"},
    {"only the first of duplicate sections is written", "[S]\na=1\n[S]\nk=2\n", "s", "k", "9",
     "[S]\na=1\nk=9\n[S]\nk=2\n"},
    {"unknown lines and sections stay byte for byte",
     "; head\r\n[S]\r\nk=1\r\njunk\r\n\r\n[T]\r\nq = \"x\" \r\n", "S", "k", "2",
     "; head\r\n[S]\r\nk=2\r\njunk\r\n\r\n[T]\r\nq = \"x\" \r\n"},
    {"new lines take the file's line end", "[S]\r\nk=1\r\n", "T", "j", "2",
     "[S]\r\nk=1\r\n\r\n[T]\r\nj=2\r\n"},
    {"CR files stay CR files", "[S]\rk=1\r", "S", "j", "2", "[S]\rk=1\rj=2\r"},
    {"mixed line ends are kept line by line", "[S]\r\nk=1\n[T]\rq=1\r\n", "S", "k", "3",
     "[S]\r\nk=3\n[T]\rq=1\r\n"},
    {"an empty value leaves the key with nothing after '='", "[S]\nk=1\n", "S", "k", "", "[S]\nk=\n"},
    {"line breaks in a value are written as spaces", "[S]\n", "S", "k", "a\r\n[X]\nb=1",
     "[S]\nk=a  [X] b=1\n"},
    {"commented and '='-less lines are not taken for the key", "[S]\n;k=1\nk\n", "S", "k", "2",
     "[S]\nk=2\n;k=1\nk\n"},
};

TEST(ProfileWrite, changesOnlyTheLineItMust) {
    TempFolder folder;
    for (const WriteCase& c : kWriteCases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(folder.Path("case.ini"));
        if (c.before) {
            folder.Write("case.ini", *c.before);
        }
        EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, folder.Path("case.ini")));
        EXPECT_EQ(folder.Read("case.ini"), c.after);
    }
}

TEST(ProfileWrite, valueWithLineBreaksCannotAddKeysOrSections) {
    TempFolder folder;
    const std::string file = folder.Path("s.ovs");
    ASSERT_TRUE(WritePrivateProfileString("LABELS", "Line", "Drums\n[MUTES]\nMaster=1\rCD=x", file));
    EXPECT_EQ(GetPrivateProfileString("MUTES", "Master", "none", 64, file), "none");
    EXPECT_EQ(GetPrivateProfileString("LABELS", "CD", "none", 64, file), "none");
}

TEST(ProfileWrite, documentWritesNothingUntilSaved) {
    TempFolder folder;
    const std::string file = folder.Path("batch.ovs");
    ProfileDocument document = ProfileDocument::Load(file);
    document.Set("GENERAL", "3D", "2");
    document.Set("MUTES", "Master", "1");
    document.Set("GENERAL", "Flags", "128");
    EXPECT_FALSE(folder.Exists("batch.ovs"));

    ASSERT_TRUE(document.Save(file));
    EXPECT_EQ(folder.Read("batch.ovs"), "[GENERAL]\n3D=2\nFlags=128\n\n[MUTES]\nMaster=1\n");
}

TEST(ProfileWrite, missingFolderFails) {
    TempFolder folder;
    const std::string file = folder.Path("no/such/folder/s.ovs");
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "1", file));
    EXPECT_FALSE(folder.Exists("no"));
}

TEST(ProfileWrite, folderInPlaceOfFileFails) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path("dir.ini"));
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "1", folder.Path("dir.ini")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("dir.ini")));
}

TEST(ProfileWrite, readOnlyFileFailsAndStaysAsItWas) {
    const AsOrdinaryUser user;
    TempFolder folder;
    folder.Write("ro.ini", "[S]\nk=1\n");
    ::chmod(folder.Path("ro.ini").c_str(), 0444);
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", folder.Path("ro.ini")));
    EXPECT_EQ(folder.Read("ro.ini"), "[S]\nk=1\n");
}

TEST(ProfileWrite, unreadableFileIsNotReplaced) {
    const AsOrdinaryUser user;
    TempFolder folder;
    folder.Write("secret.ini", "[S]\nk=1\n[Other]\nq=1\n");
    ::chmod(folder.Path("secret.ini").c_str(), 0200);
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", folder.Path("secret.ini")));
    ::chmod(folder.Path("secret.ini").c_str(), 0600);
    EXPECT_EQ(folder.Read("secret.ini"), "[S]\nk=1\n[Other]\nq=1\n");
}

// A file too large to be read would lose everything it holds if a write replaced it with the one key; the
// write fails instead, so the caller reports it and the file is left for the user.
TEST(ProfileWrite, fileOverTheSizeLimitFailsAndStaysAsItWas) {
    TempFolder folder;
    const std::string big = "[S]\nk=1\n" + std::string(ProfileDocument::kMaxFileSize, ';');
    folder.Write("big.ovs", big);
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", folder.Path("big.ovs")));
    EXPECT_EQ(folder.Read("big.ovs"), big);
    EXPECT_EQ(folder.EntryCount(), 1u);
}

// A file at the limit reads; a write that would take it past the limit fails, so that it still reads at the
// next start, and one that keeps it within succeeds.
TEST(ProfileWrite, aWriteNeverMakesAFileTooLargeToReadAgain) {
    TempFolder folder;
    const std::string head = "[S]\nk=1\n";
    const std::string atLimit = head + std::string(ProfileDocument::kMaxFileSize - head.size(), ';');
    folder.Write("full.ini", atLimit);
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 0, folder.Path("full.ini")), 1);
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "12", folder.Path("full.ini")));
    EXPECT_FALSE(WritePrivateProfileString("S", "new", "1", folder.Path("full.ini")));
    EXPECT_EQ(folder.Read("full.ini"), atLimit);
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "2", folder.Path("full.ini")));
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 0, folder.Path("full.ini")), 2);
}

} // namespace

namespace {

TEST(ProfileWrite, sectionEntriesReadAsGetReadsThem) {
    TempFolder folder;
    const std::string file = folder.Path("map.ini");
    folder.Write("map.ini", "[Other]\nA=0\n[MidiMap]\n; learned\nVolume.Line = CC 1 0\nbad line\n"
                            "volume.line=CC 1 9\nMute.Cd=\"Note 1 36\"\n[MidiMap]\nPan.Cd=CC 1 2\n");
    const ProfileDocument document = ProfileDocument::Load(file);
    using Entries = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(document.Entries("midimap"), (Entries{{"Volume.Line", "CC 1 0"}, {"Mute.Cd", "Note 1 36"}}));
    EXPECT_EQ(document.Entries("None"), Entries{});
}

TEST(ProfileWrite, removingAKeyTakesItsDuplicatesAndNothingElse) {
    TempFolder folder;
    const std::string file = folder.Path("map.ini");
    folder.Write("map.ini", "[MidiMap]\r\nVolume.Line=CC 1 0\r\n; keep\r\nVOLUME.LINE=CC 1 1\r\n"
                            "Mute.Cd=x\r\n[Next]\r\nVolume.Line=y\r\n");
    ProfileDocument document = ProfileDocument::Load(file);
    document.Remove("MidiMap", "volume.line");
    document.Remove("MidiMap", "Absent");
    document.Remove("Absent", "Mute.Cd");
    ASSERT_TRUE(document.Save(file));
    EXPECT_EQ(folder.Read("map.ini"), "[MidiMap]\r\n; keep\r\nMute.Cd=x\r\n[Next]\r\nVolume.Line=y\r\n");
}

} // namespace
