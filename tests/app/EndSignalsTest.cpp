#include "app/EndSignals.h"

#include <QSignalSpy>
#include <csignal>
#include <gtest/gtest.h>

namespace {

TEST(EndSignalsTest, eachEndingSignalReachesTheEventLoopAsItsNumber) {
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        app::EndSignals endSignals;
        QSignalSpy received(&endSignals, &app::EndSignals::received);
        ASSERT_EQ(std::raise(signalNumber), 0);
        ASSERT_TRUE(received.wait(5000));
        ASSERT_EQ(received.count(), 1);
        EXPECT_EQ(received.at(0).at(0).toInt(), signalNumber);
    }
}

TEST(EndSignalsTest, withoutAnEventLoopToHearThemTheSignalsEndTheProgramAgain) {
    { app::EndSignals endSignals; }
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction action = {};
        ASSERT_EQ(sigaction(signalNumber, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << signalNumber;
    }
}

} // namespace
