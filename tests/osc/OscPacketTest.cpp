/*
 * Builds packets byte by byte from small string helpers and feeds them to ReadPacket, so the
 * reader is tested against the wire format itself and not only against what WriteMessage produces.
 * The helpers nest: padded strings and words make a message, and messages or further bundles make
 * a bundle. The valid packets pin down values and order, and the malformed ones show that one bad
 * part costs the whole packet.
 */
#include "osc/OscPacket.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The OSC reader takes a packet whole or not at all; the writer's packets read back as themselves.
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Of(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// A string as OSC pads it: its zero, then zeros to a multiple of four.
std::string Padded(const std::string& text) {
    std::string padded = text;
    // Adding 4 before rounding down leaves room for at least one zero: 2 characters give 4 bytes,
    // 7 give 8, and 4 give 8, not 4.
    padded.resize((text.size() + 4) & ~std::size_t(3), '\0');
    return padded;
}

// Most significant byte first, as OSC sends numbers: 20 becomes 00 00 00 14 in hex.
std::string Word(std::uint32_t word) {
    return {char(word >> 24), char(word >> 16), char(word >> 8), char(word)};
}

// The two words after the name are the time tag; 0 and 1 together are OSC's value for
// "immediately". Each element follows its own length in bytes, so a finished bundle can be an
// element in turn.
std::string Bundle(const std::vector<std::string>& elements) {
    std::string bundle = Padded("#bundle") + Word(0) + Word(1);
    for (const std::string& element : elements) {
        bundle += Word(std::uint32_t(element.size())) + element;
    }
    return bundle;
}

const std::string kLineSet = Padded("/orvalo/Volume.Line") + Padded(",i") + Word(20);

TEST(OscPacketTest, writtenMessagesReadBackAsThemselves) {
    // 0.25 is exact in a 32-bit float, so the comparison needs no tolerance; the empty string
    // still takes four bytes.
    const osc::Message message{.address = "/orvalo/label/Cd",
                               .arguments = {osc::Argument::Int(-7), osc::Argument::Float(0.25f),
                                             osc::Argument::String("Vox"), osc::Argument::String("")}};
    const Bytes packet = osc::WriteMessage(message);
    EXPECT_EQ(packet.size() % 4, 0u);
    const auto read = osc::ReadPacket(packet);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ(read->front(), message);
}

TEST(OscPacketTest, readsEveryArgumentTypeOfTheStandard) {
    const std::string packet = Padded("/a") + Padded(",ihfdsSbtcrmTFNI") + Word(5) + Word(0) + Word(6) +
                               Word(0x3f800000) + Word(0x40000000) + Word(0) + Padded("s") + Padded("S") +
                               Word(3) + std::string("xyz\0", 4) + Word(0) + Word(1) + Word('c') + Word(1) +
                               Word(2);
    const auto read = osc::ReadPacket(Of(packet));
    ASSERT_TRUE(read);
    const std::vector<osc::Argument>& a = read->front().arguments;
    ASSERT_EQ(a.size(), 15u);
    EXPECT_EQ(a[0].integer, 5);
    EXPECT_EQ(a[1].integer, 6);
    EXPECT_EQ(a[2].real, 1.0);
    EXPECT_EQ(a[3].real, 2.0);
    EXPECT_EQ(a[4].text, "s");
    EXPECT_EQ(a[6].text, "xyz");
    EXPECT_EQ(a[11].type, 'T');
}

TEST(OscPacketTest, bundlesGiveTheirMessagesInOrderNestedOnesInPlace) {
    const std::string second = Padded("/orvalo/Mute.Cd") + Padded(",i") + Word(1);
    // A lone comma is a valid tag string: a message without arguments.
    const std::string third = Padded("/orvalo/3D") + Padded(",");
    const auto read = osc::ReadPacket(Of(Bundle({kLineSet, Bundle({second}), third})));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 3u);
    EXPECT_EQ((*read)[0].address, "/orvalo/Volume.Line");
    EXPECT_EQ((*read)[1].address, "/orvalo/Mute.Cd");
    EXPECT_EQ((*read)[2].address, "/orvalo/3D");
}

TEST(OscPacketTest, refusesAMalformedPacketWhole) {
    std::string tooDeep = kLineSet;
    // Runs kMaxBundleDepth + 1 times, one level more than the reader allows.
    for (int i = 0; i <= osc::kMaxBundleDepth; ++i) {
        tooDeep = Bundle({tooDeep});
    }
    std::vector<std::string> many(osc::kMaxMessagesPerPacket + 1, kLineSet);
    const struct {
        const char* what;
        std::string packet;
    } cases[] = {
        {"empty", ""},
        {"no type tags", Padded("/orvalo/Volume.Line") + Word(20)},
        {"type tags without a comma", Padded("/orvalo/Volume.Line") + Padded("i") + Word(20)},
        {"an unknown type", Padded("/a") + Padded(",x") + Word(1)},
        {"an argument cut short", Padded("/a") + Padded(",i") + std::string(2, '\0')},
        {"an argument missing", Padded("/a") + Padded(",ii") + Word(1)},
        {"bytes left over", kLineSet + Word(0)},
        {"a string without its zero", Padded("/a") + Padded(",s") + "abcd"},
        {"padding that is not zeros", std::string("/a\0x", 4) + Padded(",")},
        {"no address", Padded(",i") + Word(1)},
        {"a length not a multiple of four", kLineSet + "x"},
        {"a blob longer than the packet", Padded("/a") + Padded(",b") + Word(64) + Word(0)},
        {"a bundle element longer than the bundle",
         Padded("#bundle") + Word(0) + Word(0) + Word(64) + kLineSet},
        {"a bundle without its time tag", Padded("#bundle") + Word(0)},
        {"a bundle with a broken element", Bundle({kLineSet, Padded("/a") + Padded(",i")})},
        {"bundles nested too deep", tooDeep},
        {"too many messages", Bundle(many)},
        {"oversized",
         Padded("/a") + Padded(",b") + Word(osc::kMaxPacketSize) + std::string(osc::kMaxPacketSize, 'x')},
    };
    // Several cases hold a good message next to the fault, such as the bundle with a broken second
    // element; nothing of it may be handed out.
    for (const auto& c : cases) {
        EXPECT_FALSE(osc::ReadPacket(Of(c.packet))) << c.what;
    }
}

} // namespace
