#pragma once

#include <array>

// The desk described once: its eight channel strips and its feature buttons, with everything the window,
// the snapshot files, following the card and a control surface need to know about each of them.
namespace desk {

// The strips left to right, which is also the order of the VOLUMES, PANS and LABELS sections of a snapshot.
enum Strip : int { Line, Cd, Aux, Video, Mic, Pcm, Input, Master };
inline constexpr int StripCount = 8;

// The Emu In strip drives the record gain and the record mute instead of a destination.
inline constexpr int RecordGainTarget = -1;
// The record-select code of a strip without a record switch, and of a card source the desk has no
// control for.
inline constexpr int NoSource = -1;
inline constexpr int StereoMixSource = 5;
inline constexpr int MonoMixSource = 6;

// Every fader step is 1.5 dB of the codec's attenuation or gain.
inline constexpr double DecibelsPerStep = 1.5;

struct StripRow {
    Strip strip;
    int x;                // left edge of the strip's panel on the desk
    int width;            // of the panel; neighbouring panels overlap at their edges
    int maxLevel;         // the fader's top, 31; the record gain has 16 steps
    double topDecibels;   // the level at the fader's top as the codec plays it: +12 dB on the inputs
    int target;           // destination index of the codec, or RecordGainTarget
    bool hasKnob;         // Mic has none: its register is mono and its pan is 0
    bool hasSolo;         // the six sources take part in solo
    int recordSource;     // the record-select code of the strip's record switch, or NoSource
    const char* key;      // VOLUMES and PANS key; also the strip's name for a control surface
    const char* muteKey;  // MUTES key: Emu In's mute is the record mute
    const char* labelKey; // LABELS key, which is also the name a missing label reads as
    const char* caption;  // the name on the label at start

    // The level in dB at a fader step, DecibelsPerStep below the top for each step down.
    constexpr double Decibels(int level) const { return topDecibels - DecibelsPerStep * (maxLevel - level); }
};

extern const std::array<StripRow, StripCount> Strips;

const StripRow& RowOf(Strip strip);

// The strips in the order their panels are stacked and the Tab key visits them.
inline constexpr std::array<Strip, StripCount> DrawOrder{Line, Pcm, Cd, Aux, Video, Mic, Input, Master};
// The order of the MUTES section, which the file format fixed apart from the strips' order.
inline constexpr std::array<Strip, StripCount> MuteFileOrder{Master, Line, Cd, Video, Aux, Pcm, Mic, Input};

// The features beside the strips: the mic boost switch and the text buttons. The two mix buttons are record
// sources beside the record switches. In the order the desk creates them, each after its strip's controls.
enum class Feature { MicSelect, Boost, Loopback, StereoMix, MonoMix, ThreeDee };
inline constexpr int FeatureCount = 6;
// The 3D button's modes: off, then the codec's three depths.
inline constexpr int ThreeDeeModes = 4;

struct FeatureRow {
    Feature feature;
    Strip strip;      // the strip whose panel carries the button
    const char* key;  // the feature's name for a control surface
    int recordSource; // the record-select code of a mix button, else NoSource
    int x;
    int y;
    int width;
    int height;
};

// In the order of Feature.
extern const std::array<FeatureRow, FeatureCount> Features;

const FeatureRow& RowOf(Feature feature);

// Knob frame f stands for the pan 2 * f - 30: frames 0..30, pans -30 (full left) to +30 (full right).
inline constexpr int CentreFrame = 15;
inline constexpr int FrameCount = 31;
int PanOfFrame(int frame);
// The quotient truncates toward zero; widened so that no stored number can overflow on the way.
int FrameOfPan(int pan);

} // namespace desk
