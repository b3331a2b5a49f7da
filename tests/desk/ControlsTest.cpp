/*
 * Checks that a control named by a text key can be listed, parsed, set and read back, and that the
 * fake card's registers follow. Text goes through ParseControlValue, which gives either a refusal
 * as a QString or a ParsedValue; only the latter reaches SetControl and so the desk. ControlValue
 * then reads the result from the desk's state. Tables of keys and values pin the parser on its
 * own, while the fixture tests run the whole path on a fresh desk and card.
 */
#include "desk/Controls.h"

#include "codec/Ac97.h"
#include "support/core/FakeCard.h"

#include <gtest/gtest.h>

// The desk's controls by name, as scripts, the session bus and the command line set and read them.
namespace {

using desk::Absolute;
using desk::ParsedValue;
using desk::Relative;

class ControlsTest : public ::testing::Test {
protected:
    // Runs after the members below are built, so the codec is open before a test makes its first
    // change.
    ControlsTest() { install.codec.Open(); }

    // Parses and sets; the reason when the value was refused.
    QString Set(const char* key, const char* value) {
        const auto parsed = desk::ParseControlValue(QLatin1String(key), QLatin1String(value));
        // A refusal returns before SetControl, so the desk is not touched. The tests rely on this
        // when they expect no register writes.
        if (const auto* reason = std::get_if<QString>(&parsed)) {
            return *reason;
        }
        desk::SetControl(desk, QLatin1String(key), std::get<ParsedValue>(parsed));
        // A null QString compares equal to "", which is how the tests recognise an accepted value.
        return {};
    }
    int Get(const char* key) const { return desk::ControlValue(desk.State(), QLatin1String(key)); }

    // Declaration order matters: install takes the card and desk takes install's codec, so each
    // must be built after the one it uses and destroyed before it.
    FakeCard card;
    FakeCard::Install install{card};
    desk::Desk desk{install.codec};
};

TEST(ControlKeysTest, theKeysAreTheSurfaceMapsNamesForEveryControlOnce) {
    QStringList keys = desk::ControlKeys();
    for (const char* key : {"Volume.Line", "Pan.Master", "Mute.Cd", "Solo.Aux", "Record.Mic", "Volume.Input",
                            "Mute.Input", "Boost", "MicSelect", "Loopback", "Stereo", "Mono", "3D"}) {
        EXPECT_TRUE(keys.contains(QLatin1String(key))) << key;
    }
    // Mic has no knob, Line Out and Emu In no solo or record switch.
    for (const char* key :
         {"Pan.Mic", "Solo.Master", "Record.Master", "Record.Input", "Volume", "volume.line"}) {
        EXPECT_FALSE(desk::IsControlKey(QLatin1String(key))) << key;
    }
    // removeDuplicates returns how many entries it dropped and shortens the list, so the size
    // below counts distinct keys.
    EXPECT_EQ(keys.removeDuplicates(), 0);
    // 8 volumes, 7 pans, 8 mutes, 6 solos, 5 record switches, 6 features.
    EXPECT_EQ(keys.size(), 40);
}

TEST(ControlValueTest, valuesParseAsUnitsChangesOrDecibels) {
    struct Case {
        const char* key;
        const char* text;
        std::optional<ParsedValue> parsed; // nullopt: refused
    };
    const auto absolute = [](int v) { return std::optional<ParsedValue>(Absolute{v}); };
    const auto relative = [](int v) { return std::optional<ParsedValue>(Relative{v}); };
    // Decibels round to the nearest step of 1.5 dB. On Master, where 31 is 0 dB, -9.7 dB is 6.47
    // steps down and gives 25, while -9.8 dB is 6.53 down and gives 24. +1dB would round to 32 and
    // is refused instead of being held at 31. A sign makes a volume relative, but a pan has
    // negative values of its own, so "-30" and "+4" are absolute there.
    const Case cases[] = {
        {"Volume.Line", "0", absolute(0)},
        {"Volume.Line", "31", absolute(31)},
        {"Volume.Line", "32", std::nullopt},
        {"Volume.Input", "15", absolute(15)},
        {"Volume.Input", "16", std::nullopt},
        {"Volume.Master", "-1", relative(-1)},
        {"Volume.Master", "+40", relative(40)},
        {"Volume.Master", "0dB", absolute(31)},
        {"Volume.Master", "-9dB", absolute(25)},
        {"Volume.Master", "-9.7dB", absolute(25)},
        {"Volume.Master", "-9.8dB", absolute(24)},
        {"Volume.Master", "-46.5dB", absolute(0)},
        {"Volume.Master", "-48dB", std::nullopt},
        {"Volume.Master", "+1dB", std::nullopt},
        {"Volume.Line", "12dB", absolute(31)},
        {"Volume.Line", "0db", absolute(23)},
        {"Volume.Input", "22.5dB", absolute(15)},
        {"Pan.Line", "-30", absolute(-30)},
        {"Pan.Line", "+4", absolute(4)},
        {"Pan.Line", "30", absolute(30)},
        {"Pan.Line", "32", std::nullopt},
        {"Pan.Line", "3", std::nullopt},
        {"Pan.Line", "0dB", std::nullopt},
        {"Mute.Line", "1", absolute(1)},
        {"Mute.Line", "2", std::nullopt},
        {"3D", "3", absolute(3)},
        {"3D", "4", std::nullopt},
        {"3D", "+1", relative(1)},
        {"Mute.Line", "on", std::nullopt},
        {"Volume.Line", "", std::nullopt},
        {"Volume.Line", " 3", std::nullopt},
        {"Volume.Line", "3.5", std::nullopt},
        {"Volume.Line", "dB", std::nullopt},
        {"Nothing.Line", "1", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = desk::ParseControlValue(QLatin1String(c.key), QLatin1String(c.text));
        const auto* value = std::get_if<ParsedValue>(&parsed);
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        // The assertion ends the test on a mismatch, so past it a value guarantees that c.parsed
        // holds one too and can be dereferenced.
        ASSERT_EQ(value != nullptr, c.parsed.has_value())
            << (value ? "" : std::get<QString>(parsed).toStdString());
        if (value != nullptr) {
            EXPECT_TRUE(*value == *c.parsed);
        }
    }
}

TEST_F(ControlsTest, aSetIsTheDesksOwnChangeWithItsRules) {
    EXPECT_EQ(Set("Volume.Line", "20"), "");
    EXPECT_EQ(Get("Volume.Line"), 20);
    EXPECT_EQ(card.reg(0x10), 0x0B0B); // 11 steps of attenuation on both sides

    EXPECT_EQ(Set("Pan.Line", "-30"), "");
    EXPECT_EQ(Get("Pan.Line"), -30);
    // Pan units are two per frame around centre frame 15, so -30 is frame 0.
    EXPECT_EQ(desk.State().strips[desk::Line].frame, 0);

    // A solo mutes the other solo strips and its release brings back their own mutes.
    EXPECT_EQ(Set("Mute.Cd", "1"), "");
    // Cd was muted by hand and Line was not, so the release must tell the two apart: Line opens
    // again and Cd stays muted.
    EXPECT_EQ(Set("Solo.Aux", "1"), "");
    EXPECT_EQ(Get("Mute.Line"), 1);
    EXPECT_EQ(Get("Mute.Aux"), 0);
    EXPECT_EQ(Set("Solo.Aux", "0"), "");
    EXPECT_EQ(Get("Mute.Line"), 0);
    EXPECT_EQ(Get("Mute.Cd"), 1);

    // One record source: choosing one leaves the other; 0 leaves nothing.
    EXPECT_EQ(Set("Record.Cd", "1"), "");
    EXPECT_EQ(Set("Stereo", "1"), "");
    EXPECT_EQ(Get("Record.Cd"), 0);
    EXPECT_EQ(Get("Stereo"), 1);
    EXPECT_EQ(Set("Stereo", "0"), "");
    EXPECT_EQ(Get("Stereo"), 1);
    // Both bytes, one per side, still hold source 5, the stereo mix, after the attempt to switch
    // it off.
    EXPECT_EQ(card.reg(0x1A), 0x0505);

    EXPECT_EQ(Set("3D", "2"), "");
    EXPECT_EQ(Get("3D"), 2);
    EXPECT_EQ(Set("Boost", "1"), "");
    EXPECT_EQ(Get("Boost"), 1);
}

TEST_F(ControlsTest, aChangeStopsAtTheEndsAndARefusedValueChangesNothing) {
    Set("Volume.Master", "30");
    // A relative change is held at the range's end: 30 + 5 stops at 31. The absolute 32 further
    // down is refused instead.
    EXPECT_EQ(Set("Volume.Master", "+5"), "");
    EXPECT_EQ(Get("Volume.Master"), 31);
    EXPECT_EQ(Set("Volume.Master", "-40"), "");
    EXPECT_EQ(Get("Volume.Master"), 0);
    EXPECT_EQ(Set("3D", "-1"), "");
    EXPECT_EQ(Get("3D"), 0);

    // Cleared after the accepted changes, so any write found below comes from a refused value.
    card.clearRecords();
    // A copy, not a reference, so it keeps the state from before the refused values.
    const desk::DeskState before = desk.State();
    // The messages are compared word for word, so rewording one in the parser fails here.
    EXPECT_EQ(Set("Volume.Master", "32"), "32 is out of range for Volume.Master (0 to 31)");
    EXPECT_EQ(Set("Pan.Cd", "7"), "'7' is not a value for Pan.Cd (an even pan from -30 to 30)");
    EXPECT_EQ(Set("Volume.Foo", "1"), "unknown control 'Volume.Foo' (orvalo --help lists them)");
    EXPECT_TRUE(card.registerWrites().empty());
    EXPECT_EQ(desk.State().strips[desk::Master].level, before.strips[desk::Master].level);
}

// Each row of the table reads back what it set, at both ends of its range, with its units and dB.
TEST_F(ControlsTest, everyRowReadsBackWhatItSetsAtBothEndsOfItsRange) {
    for (const desk::Control& control : desk::Controls()) {
        SCOPED_TRACE(control.key.toStdString());
        // Compares addresses: the lookup must return this very row, which also fails if an earlier
        // row has the same key.
        EXPECT_EQ(desk::FindControl(control.key), &control);
        // The high end must be a whole number of steps from the low one, as with pan: 60 units in
        // steps of 2.
        EXPECT_EQ((control.high - control.low) % control.step, 0);
        EXPECT_EQ(control.Decibels(control.high).has_value(), control.role == desk::Role::Volume);
        control.Set(desk, control.high);
        EXPECT_EQ(control.Value(desk.State()), control.high);
        // Setting such a control to 0 leaves its source selected, so the low end would not read
        // back.
        if (control.RecordSource() != desk::NoSource) {
            continue; // left only by choosing another source
        }
        control.Set(desk, control.low);
        EXPECT_EQ(control.Value(desk.State()), control.low);
    }
    const desk::Control& pan = *desk::FindControl(QStringLiteral("Pan.Cd"));
    EXPECT_EQ(pan.units, desk::Units::Pan);
    EXPECT_EQ(pan.step, 2);
    EXPECT_EQ(desk::FindControl(QStringLiteral("3D"))->high, 3);
    EXPECT_EQ(desk::FindControl(QStringLiteral("Volume.Master"))->Decibels(25), -9.0);
    EXPECT_EQ(desk::FindControl(QStringLiteral("Mono"))->RecordSource(), desk::MonoMixSource);
    EXPECT_EQ(desk::FindControl(QStringLiteral("Record.Video"))->RecordSource(), 2);
    EXPECT_EQ(desk::FindControl(QStringLiteral("Volume.Nothing")), nullptr);
}

TEST(LevelDecibelsTest, eachStepIsOneAndAHalfDecibels) {
    // The top differs by strip: Line reaches 12 dB at 31 and, 31 steps or 46.5 dB lower, -34.5 at
    // 0. Master ends at 0 dB, and Input starts there and rises to 15 × 1.5 = 22.5.
    EXPECT_DOUBLE_EQ(desk::LevelDecibels(desk::Line, 31), 12.0);
    EXPECT_DOUBLE_EQ(desk::LevelDecibels(desk::Line, 0), -34.5);
    EXPECT_DOUBLE_EQ(desk::LevelDecibels(desk::Master, 31), 0.0);
    EXPECT_DOUBLE_EQ(desk::LevelDecibels(desk::Master, 25), -9.0);
    EXPECT_DOUBLE_EQ(desk::LevelDecibels(desk::Input, 0), 0.0);
    EXPECT_DOUBLE_EQ(desk::LevelDecibels(desk::Input, 15), 22.5);
}

} // namespace
