#pragma once

#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "support/core/CodecRegisters.h"
#include "support/core/FakeCard.h"
#include "support/gui/FakePlatform.h"
#include "support/gui/TempProgramFolder.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

// The console window over a recording card, with the codec channel open and nothing recorded yet, as the
// user finds it once the window is up. The window is not shown, so no activation runs unless a test
// shows it.
class DeskActionsTest : public ::testing::Test {
protected:
    DeskActionsTest() {
        window.session().Codec().Open();
        card.clearRecords();
    }

    // Values written to one codec register, in order.
    std::vector<std::uint16_t> WritesTo(std::uint8_t reg) const {
        std::vector<std::uint16_t> values;
        for (const auto& [written, value] : card.registerWrites()) {
            if (written == reg) {
                values.push_back(value);
            }
        }
        return values;
    }

    FakeCard card;
    FakeCard::Install install{card};
    TempProgramFolder programFolder;
    FakePlatform desktop;
    TfrmMain window{desktop.Platform()};
};
