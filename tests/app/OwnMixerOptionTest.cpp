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
    EXPECT_TRUE(app::AsksOwnMixer({"orvalo", "--own-mixer=maybe"}));

    const OptionRun bad = OwnMixer({"orvalo", "--own-mixer=maybe"}, "emulated");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "orvalo: --own-mixer takes on or off\n");
    EXPECT_TRUE(bad.out.empty());

    for (const char* value : {"--own-mixer=on", "--own-mixer=off"}) {
        const OptionRun emulated = OwnMixer({"orvalo", value}, "emulated");
        EXPECT_EQ(emulated.status, 2) << value;
        EXPECT_EQ(emulated.err, "orvalo: the card is not a kernel sound card, so no sound server shares its "
                                "mixer; nothing was changed\n");
        EXPECT_TRUE(emulated.out.empty());
    }
}

} // namespace
