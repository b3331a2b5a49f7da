#include "TempFolder.h"
#include "platform/Profile.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>

namespace {

using platform::GetPrivateProfileInt;
using platform::GetPrivateProfileString;
using platform::ProfileDocument;

struct ReadCase {
    const char* what;
    std::string file;
    const char* section;
    const char* key;
    std::optional<std::string> value; // nullopt: the key is not found
};

const ReadCase kReadCases[] = {
    {"names match without regard to case", "[General]\nFLAGS=5\n", "GENERAL", "flags", "5"},
    {"blanks around names and values are trimmed", "  [ GENERAL ]  \n \t 3D \t=\t 2 \t\n", "GENERAL", "3D",
     "2"},
    {"outer double quotes are stripped", "[S]\nk=\"  a b \"\n", "S", "k", "  a b "},
    {"outer single quotes are stripped", "[S]\nk='x'\n", "S", "k", "x"},
    {"only one pair of quotes is stripped", "[S]\nk=\"\"x\"\"\n", "S", "k", "\"x\""},
    {"quotes that do not match are kept", "[S]\nk=\"x'\n", "S", "k", "\"x'"},
    {"a lone quote is kept", "[S]\nk=\"\n", "S", "k", "\""},
    {"an empty value is found", "[S]\nk=\n", "S", "k", ""},
    {"the value runs to the line end, '=' and ';' included", "[S]\nk=a=b ; c\n", "S", "k", "a=b ; c"},
    {"a comment line is not a key", "[S]\n;k=1\n", "S", "k", std::nullopt},
    {"an indented comment line is not a key", "[S]\n \t;k=1\n", "S", "k", std::nullopt},
    {"a line without '=' is not a key", "[S]\nk\nk 1\n", "S", "k", std::nullopt},
    {"the first of duplicate keys wins", "[S]\nk=1\nK=2\n", "S", "k", "1"},
    {"only the first of duplicate sections is read", "[S]\nk=1\n[s]\nj=3\n", "S", "j", std::nullopt},
    {"a key of another section is not found", "[A]\nk=1\n[B]\nj=2\n", "B", "k", std::nullopt},
    {"a key before the first section belongs to none", "k=1\n[S]\n", "S", "k", std::nullopt},
    {"a section header without ']' opens no section", "[S\nk=1\n", "S", "k", std::nullopt},
    {"CRLF line ends", "[S]\r\nk=1\r\n", "S", "k", "1"},
    {"CR line ends", "[A]\rx=0\r[S]\rk=1\r", "S", "k", "1"},
    {"mixed line ends", "[A]\r\nx=0\r[S]\nk=1\r\n", "S", "k", "1"},
    {"a last line without line end", "[S]\nk=1", "S", "k", "1"},
    {"a UTF-8 byte order mark before the first section", "\xEF\xBB\xBF[S]\nk=1\n", "S", "k", "1"},
    {"a missing section", "[A]\nk=1\n", "S", "k", std::nullopt},
    {"an empty file", "", "S", "k", std::nullopt},
};

TEST(ProfileRead, findsValuesAsTheClassicFunctionsDo) {
    TempFolder folder;
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.what);
        folder.Write("case.ini", c.file);
        EXPECT_EQ(ProfileDocument::Load(folder.Path("case.ini")).Get(c.section, c.key), c.value);
    }
}

TEST(ProfileRead, missingFileReadsAsEmpty) {
    TempFolder folder;
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 7, folder.Path("none.ini")), 7);
    EXPECT_EQ(GetPrivateProfileString("S", "k", "dflt", 64, folder.Path("none.ini")), "dflt");
}

struct IntCase {
    const char* stored; // nullptr: the key is missing
    int expected;
};

TEST(ProfileRead, integerTakesSignAndLeadingDigits) {
    constexpr int kDefault = 7;
    const IntCase cases[] = {
        {"42", 42},
        {"42abc", 42},
        {"abc", 0},
        {"+5", 5},
        {"-12", -12},
        {"3.9", 3},
        {"0x10", 0},
        {"- 5", 0},
        {"\" 9\"", 9},
        {"'-4'", -4},
        {"007", 7},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"", kDefault},
        {nullptr, kDefault},
    };
    TempFolder folder;
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.stored == nullptr ? "(missing)" : c.stored);
        folder.Write("int.ini", c.stored == nullptr ? "[S]\n" : std::string("[S]\nk=") + c.stored + "\n");
        EXPECT_EQ(GetPrivateProfileInt("S", "k", kDefault, folder.Path("int.ini")), c.expected);
    }
}

TEST(ProfileRead, stringIsCutToTheBuffer) {
    const std::string seventy(70, 'x');
    const std::string euroAtTheCut = std::string(62, 'a') + "\xE2\x82\xAC"; // a 3-byte character at 62..64
    const std::string windows1252 = std::string(62, 'a') + "\xE9\xE9\xE9";  // single bytes, not UTF-8
    TempFolder folder;
    folder.Write("labels.ini",
                 "[LABELS]\nLong=" + seventy + "\nEuro=" + euroAtTheCut + "\nOld=" + windows1252 + "\n");
    const std::string file = folder.Path("labels.ini");

    EXPECT_EQ(GetPrivateProfileString("LABELS", "Long", "", 64, file), std::string(63, 'x'));
    EXPECT_EQ(GetPrivateProfileString("LABELS", "Euro", "", 64, file), std::string(62, 'a'));
    EXPECT_EQ(GetPrivateProfileString("LABELS", "Old", "", 64, file), std::string(62, 'a') + "\xE9");
    EXPECT_EQ(GetPrivateProfileString("LABELS", "Missing", seventy, 64, file), std::string(63, 'x'));
    EXPECT_EQ(GetPrivateProfileString("LABELS", "Long", "", 1, file), "");
    EXPECT_EQ(GetPrivateProfileString("LABELS", "Long", "", 0, file), "");
}

TEST(ProfileRead, fileOverTheSizeLimitIsNotRead) {
    TempFolder folder;
    const std::string keys = "[S]\nk=1\n";
    const std::string atLimit = keys + std::string(ProfileDocument::kMaxFileSize - keys.size(), ';');
    folder.Write("limit.ini", atLimit);
    folder.Write("over.ini", atLimit + ";");

    EXPECT_EQ(GetPrivateProfileInt("S", "k", 0, folder.Path("limit.ini")), 1);
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 0, folder.Path("over.ini")), 0);
}

TEST(ProfileRead, folderInPlaceOfFileReadsAsEmpty) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path("dir.ini"));
    EXPECT_EQ(GetPrivateProfileString("S", "k", "dflt", 64, folder.Path("dir.ini")), "dflt");
}

} // namespace
