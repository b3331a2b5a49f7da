#pragma once

#include "console/TfrmMain.h"
#include "shell/NotificationArea.h"
#include "support/core/FakeCard.h"
#include "support/gui/FakePlatform.h"
#include "support/gui/TempProgramFolder.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

// Lets the window's hide timer tick, if it runs; the tick is the timer's own, a second after the activation.
inline void WaitForTheHideTimer(TfrmMain& window) {
    const QTimer* timer = window.session().HideTimer();
    ASSERT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }, 10000));
}

// The console window as the program creates it, over a recording card, with fake desktop seams and a
// program folder of its own holding a last snapshot. No start-up flags unless a test's fixture passes them,
// no notification area unless a test sets one; nothing runs until a test shows the window.
class LifecycleFixture : public ::testing::Test {
protected:
    explicit LifecycleFixture(StartFlags flags = {}) : window(desktop.Platform(), flags) {
        // A snapshot of no keys: every key at its default.
        programFolder.Write("Last.ovs", "[VOLUMES]\n");
        shell::SetNotificationAreaForTesting(false);
    }
    ~LifecycleFixture() override { shell::SetNotificationAreaForTesting(std::nullopt); }

    // Shows the window as the message loop does at start and lets the posted activation run.
    void ShowAndActivate() {
        window.show();
        QCoreApplication::processEvents();
    }

    // Only Ac97::Initialize writes the card's setup port: a count that grows means a new initialisation.
    std::size_t SetupWrites() const { return card.setupWrites().size(); }

    FakeCard card;
    FakeCard::Install install{card};
    TempProgramFolder programFolder;
    FakePlatform desktop;
    TfrmMain window;
};
