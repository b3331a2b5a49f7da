#pragma once

#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "support/core/FakeCard.h"
#include "support/gui/FakePlatform.h"
#include "support/gui/TempProgramFolder.h"

#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

// A console on an emulated card with an open driver channel, fake desktop seams and a program folder of its
// own. The window is never shown, so nothing of the start-up runs unless a test calls it.
class ConsoleFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh window on the same card and program folder, as after a restart, with its codec's channel open.
    void Restart();

    QString File(const std::string& name) const { return QString::fromStdString(folder.FilePath(name)); }

    TempProgramFolder folder;
    FakeCard card;
    std::unique_ptr<FakeCard::Install> install;
    FakePlatform fake;
    std::unique_ptr<TfrmMain> window;
};

// Everything the console shows, by control name, for comparing two consoles in one assertion.
using ConsoleState = std::map<std::string, std::string>;
ConsoleState Capture(const TfrmMain& window);

// The codec's mixer registers 0x02..0x22 by number.
std::map<int, int> MixerRegisters(const FakeCard& card);
