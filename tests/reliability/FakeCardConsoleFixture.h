#pragma once

#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "shell/NotificationArea.h"
#include "support/core/FakeCard.h"
#include "support/gui/FakePlatform.h"
#include "support/gui/TempProgramFolder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>

// The whole program on a recording card: the console window created, shown (activation, start-up restore)
// and closed (exit save, settings), with fake desktop seams and a program folder of the test's own.
class FakeCardConsoleFixture : public ::testing::Test {
protected:
    FakeCardConsoleFixture() { shell::SetNotificationAreaForTesting(false); }
    ~FakeCardConsoleFixture() override {
        window.reset();
        shell::SetNotificationAreaForTesting(std::nullopt);
    }

    void Start() {
        window = std::make_unique<TfrmMain>(desktop.Platform());
        window->show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(window->session().activated());
    }

    void Close() { window->close(); }

    FakeCard card;
    FakeCard::Install install{card};
    TempProgramFolder programFolder;
    FakePlatform desktop;
    std::unique_ptr<TfrmMain> window;
};

// Every file of a folder, hidden ones too, by name with its bytes: what "no other file changed" compares.
using FolderContents = std::map<std::string, std::string>;
FolderContents ReadFolder(const std::string& folder);

// The texts of the boxes the console showed, in order.
std::vector<std::string> BoxTexts(const FakePlatform& desktop);

// Faders within their travel, knobs on a frame or none, mute memories equal to their switches, no solo
// on, exactly one record source: what every load must leave, whatever the file held.
void ExpectDeskInRange(const TfrmMain& window);
