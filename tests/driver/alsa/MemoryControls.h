#pragma once

#include "driver/alsa/ControlSet.h"

#include <map>
#include <string>

// A card's mixer controls in memory, for the register file over controls: the AC97 controls an SB Live!
// shows (no ADC/DAC Loopback, which the kernel makes only on request), which a test may change, take away or
// add to before the register file looks them up. Counts the writes that reach the card.
class MemoryControls : public driver::ControlSet {
public:
    struct Control {
        driver::ControlInfo info;
        driver::ControlValues values{};
    };

    MemoryControls();

    void Add(const std::string& name, driver::ControlInfo::Kind kind, unsigned count, long min, long max,
             driver::ControlValues values, unsigned items = 0);
    void Remove(const std::string& name) { controls.erase(name); }
    driver::ControlValues& Values(const std::string& name) { return controls.at(name).values; }

    std::optional<driver::ControlInfo> Find(std::string_view name) override;
    bool Read(const driver::ControlInfo& control, driver::ControlValues& values) override;
    bool Write(const driver::ControlInfo& control, const driver::ControlValues& values) override;
    bool Present() const override { return present; }

    std::map<std::string, Control, std::less<>> controls;
    int writes = 0;
    bool present = true;
    bool failing = false;

private:
    Control* ByHandle(int handle);
    std::map<int, std::string> names_;
    int nextHandle_ = 1;
};
