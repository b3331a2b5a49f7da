#include "desk/ControlChanges.h"

#include "tests/desk/DeskFixture.h"

#include <map>

// Every change of a control by key, as a remote and a control surface learn it: one batch per operation of
// the desk, whoever made it, with only what ended changed.
namespace {

class ControlChangesTest : public DeskFixture {
protected:
    ControlChangesTest() {
        QObject::connect(
            &changes, &desk::ControlChanges::controlChanged,
            [this](const desk::Control& control, int value) { batch[control.key.toStdString()] = value; });
        QObject::connect(&changes, &desk::ControlChanges::changesEnded, [this](desk::Origin origin) {
            batches.push_back(std::exchange(batch, {}));
            origins.push_back(origin);
        });
    }

    desk::ControlChanges changes{desk};
    std::map<std::string, int> batch;
    std::vector<std::map<std::string, int>> batches;
    std::vector<desk::Origin> origins;
};

TEST_F(ControlChangesTest, anOperationReportsEveryControlItsRulesChangedInOneBatch) {
    desk.SetSolo(desk::Cd, true);
    const std::map<std::string, int> soloed{{"Solo.Cd", 1},    {"Mute.Line", 1}, {"Mute.Aux", 1},
                                            {"Mute.Video", 1}, {"Mute.Mic", 1},  {"Mute.PCM", 1}};
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0], soloed);

    // A record source leaves the one before: both report, the mix button and the record switch alike.
    desk.SelectRecordSource(desk::RowOf(desk::Aux).recordSource);
    desk.SelectRecordSource(desk::StereoMixSource);
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[1], (std::map<std::string, int>{{"Record.Aux", 1}}));
    EXPECT_EQ(batches[2], (std::map<std::string, int>{{"Record.Aux", 0}, {"Stereo", 1}}));

    // A knob reports its pan in the table's units.
    desk.SetPan(desk::Line, 0);
    EXPECT_EQ(batches.back(), (std::map<std::string, int>{{"Pan.Line", -30}}));
}

TEST_F(ControlChangesTest, whatEndsAsItWasReportsNothing) {
    desk.SetMute(desk::Line, true);
    batches.clear();
    // Forcing passes through the opposite state on the way.
    desk.ForceMute(desk::Line, true);
    desk.SetLevel(desk::Line, desk.State().strips[desk::Line].level);
    desk.SetLabel(desk::Line, QStringLiteral("Keys"));
    EXPECT_TRUE(batches.empty());
    EXPECT_TRUE(batch.empty());
}

TEST_F(ControlChangesTest, theCardsChangesReportWithTheirOrigin) {
    card.setReg(reg::Line, 0x0000);
    desk.FollowCard(); // the first look only learns the card
    batches.clear();
    origins.clear();
    card.setReg(reg::Line, 0x8000);
    desk.FollowCard();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0], (std::map<std::string, int>{{"Mute.Line", 1}}));
    EXPECT_EQ(origins, std::vector<desk::Origin>{desk::Origin::Card});
}

} // namespace
