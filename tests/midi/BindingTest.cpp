#include "midi/Binding.h"

#include <gtest/gtest.h>

namespace {

using midi::BindingMode;
using midi::MessageKind;

TEST(Binding, valuesParseAsTheMapWritesThem) {
    struct Case {
        const char* text;
        midi::Binding binding;
    };
    const Case cases[] = {
        {"CC 1 0", {MessageKind::Cc, 0, 0, BindingMode::Absolute}},
        {"CC 16 127", {MessageKind::Cc, 15, 127, BindingMode::Absolute}},
        {"Note 1 36", {MessageKind::Note, 0, 36, BindingMode::Absolute}},
        {"CC 1 17 Relative", {MessageKind::Cc, 0, 17, BindingMode::Relative}},
        {"CC 1 49 Latch", {MessageKind::Cc, 0, 49, BindingMode::Latch}},
        // Words in any case, any blanks between and around them.
        {"  cc\t2   7  latch ", {MessageKind::Cc, 1, 7, BindingMode::Latch}},
        {"NOTE 10 099", {MessageKind::Note, 9, 99, BindingMode::Absolute}},
    };
    for (const Case& c : cases) {
        const auto parsed = midi::ParseBinding(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.binding) << c.text;
        EXPECT_EQ(midi::ParseBinding(midi::FormatBinding(*parsed)), parsed) << c.text;
    }
    EXPECT_EQ(midi::FormatBinding({MessageKind::Cc, 0, 17, BindingMode::Relative}), "CC 1 17 Relative");
    EXPECT_EQ(midi::FormatBinding({MessageKind::Note, 15, 36, BindingMode::Absolute}), "Note 16 36");
}

TEST(Binding, valuesThatDoNotParseAreRefused) {
    const char* cases[] = {
        "",
        "CC",
        "CC 1",
        "CC 0 1",
        "CC 17 1",
        "CC 1 128",
        "CC -1 1",
        "CC 1 +1",
        "CC 1 1x",
        "CC 1 1 Latch x",
        "Pitch 1 1",
        "CC 1 1 Toggle",
        "Note 1 36 Latch",
        "Note 1 36 Relative",
        "CC 1 0001",
        "CC 1,1",
        "CC 99999999999 1",
        "CC 1 1 Relative Latch",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(midi::ParseBinding(text).has_value()) << text;
    }
}

} // namespace
