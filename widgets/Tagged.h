#pragma once

namespace widgets {

// The integer every desk control carries for the console's own per-control state (defaults, memories).
class Tagged {
public:
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

private:
    int tag_ = 0;
};

} // namespace widgets
