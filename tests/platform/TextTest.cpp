#include "platform/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, recognisesValidUtf8) {
    struct Case {
        const char* what;
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"ASCII", "Line Out", true},
        {"two-byte letters", "Caf\xC3\xA9", true},
        {"three-byte euro sign", "\xE2\x82\xAC", true},
        {"four-byte character", "\xF0\x9F\x8E\xB8", true},
        {"Windows-1252 letter", "Caf\xE9", false},
        {"lone continuation byte", "\x80", false},
        {"sequence cut short", "\xE2\x82", false},
        {"overlong form", "\xC0\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::IsValidUtf8(c.bytes), c.valid);
    }
}

TEST(Text, cutNeverSplitsACharacter) {
    struct Case {
        std::string text;
        std::size_t maxBytes;
        std::string expected;
    };
    const Case cases[] = {
        {"Drums", 63, "Drums"},
        {"Drums", 3, "Dru"},
        {"a\xC3\xA9", 2, "a"},
        {"a\xC3\xA9", 3, "a\xC3\xA9"},
        {"\xE2\x82\xAC\xE2\x82\xAC", 5, "\xE2\x82\xAC"},
        {"\xF0\x9F\x8E\xB8x", 3, ""},
        {"Caf\xE9s", 4, "Caf\xE9"},
        {"abc", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::CutUtf8(c.text, c.maxBytes), c.expected);
    }
}

TEST(Text, storedTextIsUtf8OrElseWindows1252) {
    struct Case {
        std::string stored;
        std::string expected;
    };
    const Case cases[] = {
        {"Caf\xC3\xA9", "Caf\xC3\xA9"},
        {"Caf\xE9", "Caf\xC3\xA9"},
        {"Gr\xFC\xDF"
         "e",
         "Gr\xC3\xBC\xC3\x9F"
         "e"},
        {"\x80 5", "\xE2\x82\xAC 5"},
        {"\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D"},
        {"\x81", "\xC2\x81"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(platform::DecodeStoredText(c.stored), c.expected);
    }
}

} // namespace
