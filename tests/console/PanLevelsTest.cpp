#include "tests/console/DeskActions.h"
#include "widgets/Fader.h"

// The pan law and what a level change writes are the desk's (tests/desk); here, what the window adds.
namespace {

using PanLevelsTest = DeskActionsTest;

TEST_F(PanLevelsTest, aFaderReportAtTheDesksLevelStillWritesItsStrip) {
    widgets::Fader* fader = window.view(desk::Mic).Controls().fader;
    fader->setValue(20);
    card.setReg(reg::Mic, 0x8A0A);
    card.clearRecords();

    window.view(desk::Mic).UpdateVolume();

    EXPECT_EQ(WritesTo(reg::Mic), (std::vector<std::uint16_t>{0x8B0A, 0x8B0B}));
    EXPECT_EQ(card.registerWrites().size(), 2u);
}

} // namespace
