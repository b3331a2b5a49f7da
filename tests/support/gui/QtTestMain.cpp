#include "shell/WindowPlace.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

// The GUI tests need a QApplication but never a screen: the offscreen platform unless the caller chose one.
int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    // The offscreen platform stands for a desktop that a person watches; the tests of a run without any
    // display say so.
    shell::SetWindowsSeenForTesting(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
