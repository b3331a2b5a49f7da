#pragma once

#include <thread>

namespace app {

// Loads the system's font configuration on a second thread while the application connects to its display.
// Reading the configuration (dozens of XML files) is the largest single cost of Orvalo's start-up, and
// the first text the desk lays out would otherwise wait for all of it; the display connection waits
// mostly on the window system, so the two overlap well.
//
// Created before the QApplication; `wait()` returns once the configuration is loaded, and must be called
// before the first font is used, so that Qt finds it ready instead of loading a second copy.
class FontConfigPreload {
public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    void wait();

private:
    std::thread loader_;
};

} // namespace app
