#include "codec/Ac97.h"
#include "desk/Desk.h"

#include <algorithm>

// Putting a whole state back. An undo or a redo goes there field by field, writing the codec and reporting
// each change as any operation does, so that the window, the tray, a control surface and the save at rest
// follow it as an ordinary change; the codec then holds what the desk shows, and its echo changes nothing.
// A stored desk (a snapshot) is put in place by the desk's operations, as a person would set it.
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

void Desk::Load(const DeskState& stored, const LevelsBelow& below) {
    const Operation operation(*this);
    Set3DMode(stored.threeDee);
    SetLoopback(stored.loopback);
    SetMicInput(stored.mic2);

    // Forcing each mute makes it reach the codec even when the desk already shows it, and every mute
    // memory ends equal to the stored mute; then no solo is left on.
    for (const Strip strip : MuteFileOrder) {
        ForceMute(strip, stored.strips[strip].mute);
        SetSolo(strip, false);
    }
    if (std::any_of(Strips.begin(), Strips.end(), [&stored](const StripRow& row) {
            return row.hasSolo && stored.strips[row.strip].solo;
        })) {
        for (const StripRow& row : Strips) {
            if (!row.hasSolo) {
                continue;
            }
            StripState& now = state_.strips[row.strip];
            now.muteMemory = stored.strips[row.strip].muteMemory;
            if (stored.strips[row.strip].solo) {
                now.solo = true;
                emit stripChanged(row.strip, Function::Solo);
            }
        }
    }

    SelectRecordSource(DeskSourceFor(stored.recordSource));
    SetMicBoost(stored.micBoost);

    for (const StripRow& row : Strips) {
        const int before = state_.strips[row.strip].level;
        SetLevel(row.strip, stored.strips[row.strip].level);
        // The pans below write every other strip's levels anyway; Mic has no knob, so an unchanged Mic level
        // would leave the codec at its reset level.
        if (!row.hasKnob && state_.strips[row.strip].level == before) {
            WriteLevels(row.strip);
        }
    }
    for (const StripRow& row : Strips) {
        if (row.hasKnob) {
            SetPan(row.strip, stored.strips[row.strip].frame);
        }
    }

    // Last, as the pans above have written every level the faders give.
    for (const StripRow& row : Strips) {
        if (const auto& levels = below[row.strip]) {
            SetLevelsBelow(row.strip, levels->first, levels->second);
        }
    }

    for (const StripRow& row : Strips) {
        SetLabel(row.strip, stored.strips[row.strip].label);
    }
}

} // namespace desk
