#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "widgets/Switch.h"

#include <array>

namespace {

struct SoloStrip {
    widgets::Switch* mute;
    widgets::Switch* solo;
    int destination;
    int soloBit; // the strip's bit in the mask of solos that are on
};

constexpr int AllSoloBits = 0x3F;

// The six strips that take part in solo, in the order the solo logic visits them.
std::array<SoloStrip, 6> SoloStrips(const TfrmMain& w) {
    return {{{w.lineMute, w.lineSolo, Ac97::DEST_LINE, 0x01},
             {w.cdMute, w.cdSolo, Ac97::DEST_CD, 0x02},
             {w.auxMute, w.auxSolo, Ac97::DEST_AUX, 0x04},
             {w.videoMute, w.videoSolo, Ac97::DEST_VIDEO, 0x08},
             {w.micMute, w.micSolo, Ac97::DEST_MIC, 0x10},
             {w.pcmMute, w.pcmSolo, Ac97::DEST_PCM, 0x20}}};
}

const SoloStrip* SoloStripOfMute(const std::array<SoloStrip, 6>& strips, const widgets::Switch* mute) {
    for (const SoloStrip& strip : strips) {
        if (strip.mute == mute) {
            return &strip;
        }
    }
    return nullptr;
}

// Carries a mute switch's state to its codec destination; false for a switch that is no strip's mute.
bool SendMute(const TfrmMain& w, const widgets::Switch* mute, bool on) {
    const auto strips = SoloStrips(w);
    if (const SoloStrip* strip = SoloStripOfMute(strips, mute)) {
        Ac97::SetDestinationMute(strip->destination, on);
        return true;
    }
    if (mute == w.masterMute) {
        Ac97::SetDestinationMute(Ac97::DEST_MASTER, on);
        return true;
    }
    return false;
}

// Marks a solo update for its whole extent, so the mute handlers it sets off leave memories and solos alone.
class SoloUpdate {
public:
    explicit SoloUpdate(bool& flag) : flag_(flag) { flag_ = true; }
    ~SoloUpdate() { flag_ = false; }
    SoloUpdate(const SoloUpdate&) = delete;
    SoloUpdate& operator=(const SoloUpdate&) = delete;

private:
    bool& flag_;
};

} // namespace

void TfrmMain::muteOn(widgets::Switch* sender) {
    if (!SoloUpdating) {
        sender->setTag(1);
    }
    SendMute(*this, sender, true);
    if (SoloUpdating) {
        return;
    }
    // A strip muted by hand cannot stay soloed; turning its solo off may release the solo of the others,
    // after this strip's own mute has reached the codec.
    const auto strips = SoloStrips(*this);
    if (const SoloStrip* strip = SoloStripOfMute(strips, sender)) {
        strip->solo->setStateOn(false);
    }
}

void TfrmMain::muteOff(widgets::Switch* sender) {
    if (!SoloUpdating) {
        sender->setTag(0);
    }
    SendMute(*this, sender, false);
}

void TfrmMain::soloOn(widgets::Switch* sender) {
    ApplySolo(sender);
}

void TfrmMain::soloOff(widgets::Switch*) {
    ReleaseSolo();
}

void TfrmMain::inMuteOn() {
    Ac97::SetRecordMute(true);
}

void TfrmMain::inMuteOff() {
    Ac97::SetRecordMute(false);
}

void TfrmMain::micBoostOn() {
    Ac97::SetMicBoost(true);
}

void TfrmMain::micBoostOff() {
    Ac97::SetMicBoost(false);
}

void TfrmMain::ForceSwitch(widgets::Switch* sw, bool state) {
    // Passing through the opposite state makes the wanted state's event fire even when the switch shows it.
    sw->setStateOn(!state);
    sw->setStateOn(state);
}

void TfrmMain::ApplySolo(widgets::Switch* soloSwitch) {
    const SoloUpdate update(SoloUpdating);
    for (const SoloStrip& strip : SoloStrips(*this)) {
        if (strip.solo == soloSwitch) {
            strip.mute->setStateOn(false);
        } else if (!strip.solo->stateOn()) {
            strip.mute->setStateOn(true);
        }
    }
}

void TfrmMain::ReleaseSolo() {
    const auto strips = SoloStrips(*this);
    int soloMask = 0;
    for (const SoloStrip& strip : strips) {
        if (strip.solo->stateOn()) {
            soloMask |= strip.soloBit;
        }
    }
    const SoloUpdate update(SoloUpdating);
    for (const SoloStrip& strip : strips) {
        if (strip.solo->stateOn()) {
            continue;
        }
        const bool otherSoloOn = (soloMask & (AllSoloBits & ~strip.soloBit)) != 0;
        strip.mute->setStateOn(otherSoloOn || strip.mute->tag() != 0);
    }
}
