#pragma once

#include "cardtool/CardTool.h"
#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "driver/emulated/CardState.h"
#include "shell/NotificationArea.h"
#include "support/core/TempRuntimeFolder.h"
#include "support/gui/FakePlatform.h"
#include "support/gui/TempProgramFolder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The whole program on the emulated card, as a user runs it: the console window is created, shown (the
// activation opens the card, initialises the codec and restores Last.ovs) and closed, with fake desktop
// seams, a program folder and a card of the test's own. The card's fault switches are thrown with the card
// tool, as a person would; the codec layer's ready wait runs on a clock that moves only when the wait
// sleeps, so an unready codec costs no real time and `ticks` is the time the desk spent waiting for it.
class CardConsoleFixture : public ::testing::Test {
protected:
    CardConsoleFixture() { shell::SetNotificationAreaForTesting(false); }
    ~CardConsoleFixture() override {
        window.reset();
        shell::SetNotificationAreaForTesting(std::nullopt);
    }

    void Start() {
        window = std::make_unique<TfrmMain>(desktop.Platform());
        window->session().Codec().SetTickCount([this] { return ticks; });
        window->session().Codec().SetSleep([this](std::uint32_t milliseconds) { ticks += milliseconds; });
        window->session().Codec().SetMessageBox([this](std::string_view text, std::string_view caption) {
            codecBoxes.push_back(std::string(caption) + ": " + std::string(text));
        });
        window->show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(window->session().activated());
    }

    void Close() { window->close(); }

    // `orvalo-card` with these arguments, run in this process.
    void CardTool(const std::vector<std::string>& args) {
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(driver::RunCardTool(args, out, err), 0) << err.str();
    }

    // The card as it is now, read past the driver.
    driver::CardState Card() { return runtime.Card(); }

    static std::uint16_t Register(const driver::CardState& card, int reg) { return card.registers[reg / 2]; }

    TempRuntimeFolder runtime;
    TempProgramFolder programFolder;
    FakePlatform desktop;
    std::unique_ptr<TfrmMain> window;
    std::uint32_t ticks = 0;
    std::vector<std::string> codecBoxes;
};
