#include "MemoryControls.h"

using driver::ControlInfo;
using Kind = driver::ControlInfo::Kind;

MemoryControls::MemoryControls() {
    for (const char* strip : {"Master", "Line", "CD", "Video", "Aux", "PCM"}) {
        Add(std::string(strip) + " Playback Switch", Kind::Boolean, 1, 0, 1, {0, 0});
        Add(std::string(strip) + " Playback Volume", Kind::Integer, 2, 0, 31, {0, 0});
    }
    Add("Mic Playback Switch", Kind::Boolean, 1, 0, 1, {0, 0});
    Add("Mic Playback Volume", Kind::Integer, 1, 0, 31, {0, 0});
    Add("Mic Boost (+20dB)", Kind::Boolean, 1, 0, 1, {0, 0});
    Add("Capture Source", Kind::Enumerated, 2, 0, 7, {0, 0}, 8);
    Add("Capture Switch", Kind::Boolean, 1, 0, 1, {0, 0});
    Add("Capture Volume", Kind::Integer, 2, 0, 15, {0, 0});
    Add("3D Control - Switch", Kind::Boolean, 1, 0, 1, {0, 0});
    Add("Mic Select", Kind::Enumerated, 1, 0, 1, {0, 0}, 2);
    Add("3D Control Sigmatel - Depth", Kind::Integer, 1, 0, 3, {0, 0});
}

void MemoryControls::Add(const std::string& name, Kind kind, unsigned count, long min, long max,
                         driver::ControlValues values, unsigned items) {
    const int handle = nextHandle_++;
    controls[name] = {ControlInfo{kind, handle, count, min, max, items}, values};
    names_[handle] = name;
}

MemoryControls::Control* MemoryControls::ByHandle(int handle) {
    const auto name = names_.find(handle);
    if (name == names_.end()) {
        return nullptr;
    }
    const auto control = controls.find(name->second);
    return control == controls.end() ? nullptr : &control->second;
}

std::optional<ControlInfo> MemoryControls::Find(std::string_view name) {
    const auto found = controls.find(name);
    if (found == controls.end()) {
        return std::nullopt;
    }
    return found->second.info;
}

bool MemoryControls::Read(const ControlInfo& control, driver::ControlValues& values) {
    Control* found = ByHandle(control.handle);
    if (found == nullptr || failing || !present) {
        return false;
    }
    values = found->values;
    return true;
}

bool MemoryControls::Write(const ControlInfo& control, const driver::ControlValues& values) {
    Control* found = ByHandle(control.handle);
    if (found == nullptr || failing || !present) {
        return false;
    }
    // The kernel masks what it is given; the register file must never rely on that.
    for (unsigned i = 0; i < control.count && i < 2; ++i) {
        if (values[i] < control.min || values[i] > control.max) {
            return false;
        }
        found->values[i] = values[i];
    }
    ++writes;
    return true;
}
