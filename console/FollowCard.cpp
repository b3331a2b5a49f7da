#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/Switch.h"

#include <QSignalBlocker>
#include <QSocketNotifier>
#include <algorithm>
#include <array>
#include <utility>

// The desk follows the card: whatever another program (or the card itself) changed is shown on the
// controls. Showing never writes: the controls are set with their events blocked, so no handler runs. The
// desk's own writes come back as changes too; the registers then hold what the controls already show, and
// comparing before showing leaves the desk as it is.
namespace {

// The Emu In strip shows the record gain instead of a destination.
constexpr int RecordGainTarget = -1;
constexpr int CentrePan = 30;

struct FollowedStrip {
    widgets::Fader* fader;
    widgets::Knob* knob; // null on the Mic strip
    widgets::Switch* mute;
    int target; // destination index, or RecordGainTarget
};

std::array<FollowedStrip, 8> FollowedStrips(const TfrmMain& w) {
    return {{{w.LineSlider, w.linePan, w.lineMute, Ac97::DEST_LINE},
             {w.cdSlider, w.cdPan, w.cdMute, Ac97::DEST_CD},
             {w.auxSlider, w.auxPan, w.auxMute, Ac97::DEST_AUX},
             {w.videoSlider, w.videoPan, w.videoMute, Ac97::DEST_VIDEO},
             {w.micSlider, nullptr, w.micMute, Ac97::DEST_MIC},
             {w.pcmSlider, w.pcmPan, w.pcmMute, Ac97::DEST_PCM},
             {w.inputSlider, w.inputPan, w.inputMute, RecordGainTarget},
             {w.masterSlider, w.masterPan, w.masterMute, Ac97::DEST_MASTER}}};
}

int PanOf(const widgets::Knob* knob) {
    return knob ? 2 * knob->inactiveGlyph() - CentrePan : 0;
}

// Whether the strip's controls already give these levels. The Mic register is mono: its one level is the
// right field, which is the level the Mic fader writes there.
bool ShowsLevels(const FollowedStrip& strip, int left, int right) {
    if (strip.knob == nullptr) {
        return strip.fader->value() == right;
    }
    int shownLeft = 0;
    int shownRight = 0;
    return Ac97::PanToLevels(strip.fader->value(), PanOf(strip.knob), &shownLeft, &shownRight) &&
           shownLeft == left && shownRight == right;
}

void ShowLevels(const FollowedStrip& strip, int left, int right) {
    int level = right;
    int pan = 0;
    if (strip.knob != nullptr) {
        Ac97::LevelsToPan(left, right, &level, &pan);
        strip.knob->setInactiveGlyph((pan + CentrePan) / 2);
    }
    const QSignalBlocker quiet(strip.fader);
    strip.fader->setValue(level);
}

void ShowSwitch(widgets::Switch* sw, bool on) {
    const QSignalBlocker quiet(sw);
    sw->setStateOn(on);
}

} // namespace

void TfrmMain::WatchCard() {
    const int descriptor = Ac97::ChangeDescriptor();
    if (descriptor < 0 || cardNotifier_ != nullptr) {
        return;
    }
    cardNotifier_ = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    cardNotifier_->setObjectName(QStringLiteral("cardNotifier"));
    connect(cardNotifier_, &QSocketNotifier::activated, this, &TfrmMain::cardChanged);
}

void TfrmMain::UnwatchCard() {
    delete cardNotifier_;
    cardNotifier_ = nullptr;
}

void TfrmMain::cardChanged() {
    Ac97::TakeChanges();
    FollowCard();
}

void TfrmMain::FollowCard() {
    for (const FollowedStrip& strip : FollowedStrips(*this)) {
        int left = 0;
        int right = 0;
        bool muted = false;
        const bool read = strip.target == RecordGainTarget
                              ? Ac97::ReadRecordGain(&left, &right, &muted)
                              : Ac97::ReadDestination(strip.target, &left, &right, &muted);
        if (!read) {
            continue;
        }
        if (strip.mute->stateOn() != muted) {
            ShowSwitch(strip.mute, muted);
            // What the card holds is the mute this strip returns to when a solo is released. Emu In's
            // mute keeps no memory.
            if (strip.mute != inputMute) {
                strip.mute->setTag(muted ? 1 : 0);
            }
        }
        if (ShowsLevels(strip, left, right)) {
            continue;
        }
        if (heldControl_ != nullptr && (heldControl_ == strip.fader || heldControl_ == strip.knob)) {
            followDeferred_ = true;
            continue;
        }
        ShowLevels(strip, left, right);
    }

    bool boost = false;
    if (Ac97::ReadMicBoost(&boost) && micBoost->stateOn() != boost) {
        ShowSwitch(micBoost, boost);
    }
    int source = 0;
    if (Ac97::ReadRecordSource(&source)) {
        FollowRecordSource(source);
    }
    std::uint16_t flags = 0;
    int depth = 0;
    if (Ac97::ReadGeneralFlags(&flags) && Ac97::Read3DDepth(&depth)) {
        FollowFeatures(flags, depth);
    }
}

void TfrmMain::HoldControl(QWidget* control, Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        heldControl_ = control;
    }
}

void TfrmMain::ReleaseControl(Qt::MouseButton button) {
    if (button != Qt::LeftButton) {
        return;
    }
    heldControl_ = nullptr;
    // A change that arrived during the drag is shown now, unless the drag's own writes replaced it.
    if (std::exchange(followDeferred_, false)) {
        FollowCard();
    }
}
