#include "codec/Ac97.h"
#include "desk/Desk.h"

#include <algorithm>

// Putting a whole state back (an undo, a redo): the desk goes there field by field, writing the codec and
// reporting each change as any operation does, so that the window, the tray, a control surface and the save
// at rest follow it as an ordinary change. The codec then holds what the desk shows, and its echo changes
// nothing.
namespace desk {

void Desk::Restore(const DeskState& target) {
    const Operation operation(*this);
    for (const StripRow& row : Strips) {
        StripState& now = state_.strips[row.strip];
        const StripState& wanted = target.strips[row.strip];
        bool levels = false;
        const int level = std::clamp(wanted.level, 0, row.maxLevel);
        if (level != now.level) {
            now.level = level;
            emit stripChanged(row.strip, Function::Volume);
            levels = true;
        }
        if (row.hasKnob && wanted.frame != now.frame && wanted.frame < FrameCount) {
            now.frame = std::max(wanted.frame, -1);
            emit stripChanged(row.strip, Function::Pan);
            levels = true;
        }
        if (levels) {
            WriteLevels(row.strip);
        }
    }

    // A solo's outcome is in the state already: each strip gets its solo, mute and memory as they were,
    // without the solo rules changing the others on the way.
    for (const StripRow& row : Strips) {
        StripState& now = state_.strips[row.strip];
        const StripState& wanted = target.strips[row.strip];
        now.muteMemory = row.target != RecordGainTarget && wanted.muteMemory;
        if (row.hasSolo && wanted.solo != now.solo) {
            now.solo = wanted.solo;
            emit stripChanged(row.strip, Function::Solo);
        }
        if (wanted.mute != now.mute) {
            now.mute = wanted.mute;
            emit stripChanged(row.strip, Function::Mute);
            if (row.target == RecordGainTarget) {
                Write().SetRecordMute(now.mute);
            } else {
                Write().SetDestinationMute(row.target, now.mute);
            }
        }
    }

    if (target.recordSource != state_.recordSource) {
        SelectRecordSource(target.recordSource);
    }
    SetMicBoost(target.micBoost);
    if (target.loopback != state_.loopback) {
        SetLoopback(target.loopback);
    }
    if (target.mic2 != state_.mic2) {
        SetMicInput(target.mic2);
    }
    if (target.threeDee != state_.threeDee) {
        Set3DMode(target.threeDee);
    }
    for (const StripRow& row : Strips) {
        SetLabel(row.strip, target.strips[row.strip].label);
    }
}

} // namespace desk
