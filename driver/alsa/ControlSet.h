#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A card's mixer controls as the register file over controls needs them: found once by name, then read and
// written by the handle the lookup gave. Implemented over alsa-lib's control interface, and in memory by the
// tests.
namespace driver {

struct ControlInfo {
    enum class Kind { Boolean, Integer, Enumerated };
    Kind kind = Kind::Integer;
    int handle = -1;    // what Read and Write take
    unsigned count = 1; // values of the control (1 or 2 are used)
    long min = 0;
    long max = 1;
    unsigned items = 0; // an enumeration's item count
};

// At most two values (left, right) of a control are used.
using ControlValues = std::array<long, 2>;

class ControlSet {
public:
    virtual ~ControlSet() = default;

    // The mixer control of index 0 with this name; nullopt when the card has none (or one of an unusable
    // type).
    virtual std::optional<ControlInfo> Find(std::string_view name) = 0;
    // False when the card refused the access.
    virtual bool Read(const ControlInfo& control, ControlValues& values) = 0;
    virtual bool Write(const ControlInfo& control, const ControlValues& values) = 0;
    // False once the card has gone away (driver unloaded, unplugged): no access can succeed any more.
    virtual bool Present() const = 0;
};

} // namespace driver
