#pragma once

#include "desk/Strips.h"
#include "widgets/Panel.h"

#include <array>

// How the desk's strips and feature buttons look on the window: the member names of their controls, their
// hints and the picture behind each strip. The desk model knows nothing of these.
namespace console {

// The translation context of the hints below, which are English.
inline constexpr char HintContext[] = "console::StripLook";

// Member names of a strip's controls; a name is null where the strip has no such control.
struct StripControlNames {
    const char* panel;
    const char* label;
    const char* knob;
    const char* fader;
    const char* mute;
    const char* solo;
    const char* record;
};

// Tooltips of a strip's controls, which are also what a screen reader says.
struct StripHints {
    const char* knob;
    const char* fader;
    const char* mute;
    const char* solo;
    const char* record;
};

struct StripLook {
    desk::Strip strip;
    widgets::Panel::Kind panel; // the picture behind the strip
    StripControlNames names;
    StripHints hints;
};

struct FeatureLook {
    desk::Feature feature;
    const char* name; // member name of its control
    const char* hint;
};

// In the order of desk::Strip and desk::Feature.
extern const std::array<StripLook, desk::StripCount> StripLooks;
extern const std::array<FeatureLook, desk::FeatureCount> FeatureLooks;

const StripLook& LookOf(desk::Strip strip);
const FeatureLook& LookOf(desk::Feature feature);

} // namespace console
