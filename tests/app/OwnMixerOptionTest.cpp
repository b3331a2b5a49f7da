/*
 * Calls the option's two functions in process, with string streams for the outputs, so status and
 * text can be compared exactly. Argument lists go first through the recognizer, then through the
 * run with malformed values, and last with valid values on an emulated card.
 */
#include "app/OwnMixerOption.h"

#include <gtest/gtest.h>
#include <sstream>

// The option's own road: what it takes, and that a refusal is one line on standard error with status 2.
// What the choice writes is the driver's (MixerOwnerTest).
namespace {

struct OptionRun {
    int status;
    std::string out;
    std::string err;
};

OptionRun OwnMixer(const QStringList& arguments, const std::string& device) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = app::RunOwnMixerOption(arguments, device, out, err);
    return {status, out.str(), err.str()};
}

TEST(OwnMixerOption, isTheFirstArgumentAndRefusesInOneLine) {
    EXPECT_FALSE(app::AsksOwnMixer({"orvalo"}));
    EXPECT_FALSE(app::AsksOwnMixer({"orvalo", "EXIT", "--own-mixer=on"}));
    // A bad or absent value is still recognized, so the run gets to refuse it.
    EXPECT_TRUE(app::AsksOwnMixer({"orvalo", "--own-mixer=maybe"}));
    EXPECT_TRUE(app::AsksOwnMixer({"orvalo", "--own-mixer"}));
    // One extra letter makes it another option, so matching the bare prefix would be wrong.
    EXPECT_FALSE(app::AsksOwnMixer({"orvalo", "--own-mixers=on"}));

    // The value is case-sensitive: "On" is refused, while "on" passes below.
    for (const QStringList& arguments :
         {QStringList{"orvalo", "--own-mixer=maybe"}, QStringList{"orvalo", "--own-mixer"},
          QStringList{"orvalo", "--own-mixer="}, QStringList{"orvalo", "--own-mixer", "On"}}) {
        const OptionRun bad = OwnMixer(arguments, "emulated");
        EXPECT_EQ(bad.status, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(bad.err, "orvalo: --own-mixer takes on or off\n");
        EXPECT_TRUE(bad.out.empty());
    }

    // The value attached or as the next argument.
    for (const QStringList& arguments :
         {QStringList{"orvalo", "--own-mixer=on"}, QStringList{"orvalo", "--own-mixer=off"},
          QStringList{"orvalo", "--own-mixer", "on"}}) {
        // The status is 2 here as well, so only the message shows that the value was accepted and
        // the card was the reason.
        const OptionRun emulated = OwnMixer(arguments, "emulated");
        EXPECT_EQ(emulated.status, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(emulated.err, "orvalo: the card is not a kernel sound card, so no sound server shares its "
                                "mixer; nothing was changed\n");
        EXPECT_TRUE(emulated.out.empty());
    }
}

} // namespace
