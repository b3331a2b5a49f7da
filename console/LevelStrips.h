#pragma once

#include <array>

class TfrmMain;
namespace widgets {
class Fader;
class Knob;
class Switch;
} // namespace widgets

// The eight strips with a level: what the fader and knob handlers write, and what the desk shows when the
// card changes under it.
namespace console {

// The Emu In strip drives the record gain instead of a destination.
inline constexpr int RecordGainTarget = -1;

inline constexpr int LevelStripCount = 8;

struct LevelStrip {
    widgets::Fader* fader;
    widgets::Knob* knob; // null on the Mic strip, which has no pan
    widgets::Switch* mute;
    int target; // destination index, or RecordGainTarget
};

// The strips in the order the fader handler tells them apart.
std::array<LevelStrip, LevelStripCount> LevelStrips(const TfrmMain& w);

// The pan a knob's frame stands for (-30..+30); 0 for the Mic strip's missing knob.
int PanOf(const widgets::Knob* knob);

} // namespace console
