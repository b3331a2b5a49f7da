#include "codec/Ac97.h"
#include "console/LevelStrips.h"
#include "console/TfrmMain.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/Switch.h"

#include <QSignalBlocker>
#include <QSocketNotifier>
#include <cstddef>
#include <utility>
#include <vector>

// The desk follows the card: whatever another program (or the card itself) changed is shown on the
// controls. Showing never writes: the controls are set with their events blocked, so no handler runs. Only a
// field the card changed since the desk last looked is shown, and only where the controls do not already
// give it: the desk's own writes come back as changes too, but the card then holds what the controls show.
namespace {

using console::LevelStrip;
using console::LevelStrips;
using console::PanOf;
using console::RecordGainTarget;

constexpr int CentrePan = 30;

// The card's fields as the desk looks at them: each strip's levels (packed) and mute, then the mic boost,
// the record source, the general flags and the 3D depth. A field whose register could not be read is
// Unread and is neither shown nor remembered.
constexpr int Unread = -1;
constexpr int LevelsBase = 64;
constexpr int BoostField = 2 * console::LevelStripCount;
constexpr int SourceField = BoostField + 1;
constexpr int FlagsField = SourceField + 1;
constexpr int DepthField = FlagsField + 1;
constexpr int FieldCount = DepthField + 1;

int LevelsField(std::size_t strip) {
    return 2 * static_cast<int>(strip);
}
int MuteField(std::size_t strip) {
    return 2 * static_cast<int>(strip) + 1;
}
int PackLevels(int left, int right) {
    return left * LevelsBase + right;
}

// Whether the strip's controls already give these levels. The Mic register is mono: its one level is the
// right field, which is the level the Mic fader writes there.
bool ShowsLevels(const LevelStrip& strip, int left, int right) {
    if (strip.knob == nullptr) {
        return strip.fader->value() == right;
    }
    int shownLeft = 0;
    int shownRight = 0;
    return Ac97::PanToLevels(strip.fader->value(), PanOf(strip.knob), &shownLeft, &shownRight) &&
           shownLeft == left && shownRight == right;
}

void ShowLevels(const LevelStrip& strip, int left, int right) {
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
    FollowCard();
}

void TfrmMain::UnwatchCard() {
    delete cardNotifier_;
    cardNotifier_ = nullptr;
}

void TfrmMain::cardChanged() {
    Ac97::TakeChanges();
    if (Ac97::ChangeDescriptor() < 0) {
        // The card has gone away, and its descriptor would wake the desk for ever. The notifier is the
        // sender of this call, so it goes once the call has returned.
        cardNotifier_->setEnabled(false);
        cardNotifier_->deleteLater();
        cardNotifier_ = nullptr;
    }
    FollowCard();
}

void TfrmMain::FollowCard() {
    const auto strips = LevelStrips(*this);
    std::vector<int> now(FieldCount, Unread);
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const LevelStrip& strip = strips[i];
        int left = 0;
        int right = 0;
        bool muted = false;
        const bool read = strip.target == RecordGainTarget
                              ? Ac97::ReadRecordGain(&left, &right, &muted)
                              : Ac97::ReadDestination(strip.target, &left, &right, &muted);
        if (read) {
            now[LevelsField(i)] = PackLevels(left, right);
            now[MuteField(i)] = muted ? 1 : 0;
        }
    }
    bool boost = false;
    if (Ac97::ReadMicBoost(&boost)) {
        now[BoostField] = boost ? 1 : 0;
    }
    int source = 0;
    if (Ac97::ReadRecordSource(&source)) {
        now[SourceField] = source;
    }
    std::uint16_t flags = 0;
    int depth = 0;
    if (Ac97::ReadGeneralFlags(&flags) && Ac97::Read3DDepth(&depth)) {
        now[FlagsField] = flags;
        now[DepthField] = depth;
    }

    // The first look only learns what the card holds: the desk has just put its own state there.
    if (seenCard_.empty()) {
        seenCard_ = std::move(now);
        return;
    }
    const auto news = [&](int field) { return now[field] != Unread && now[field] != seenCard_[field]; };

    for (std::size_t i = 0; i < strips.size(); ++i) {
        const LevelStrip& strip = strips[i];
        const int mute = MuteField(i);
        if (news(mute) && strip.mute->stateOn() != (now[mute] != 0)) {
            ShowSwitch(strip.mute, now[mute] != 0);
            // What the card holds is the mute this strip returns to when a solo is released. Emu In's
            // mute keeps no memory.
            if (strip.mute != inputMute) {
                strip.mute->setTag(now[mute]);
            }
        }
        const int levels = LevelsField(i);
        const int left = now[levels] / LevelsBase;
        const int right = now[levels] % LevelsBase;
        if (!news(levels) || ShowsLevels(strip, left, right)) {
            continue;
        }
        if (heldControl_ != nullptr && (heldControl_ == strip.fader || heldControl_ == strip.knob)) {
            // Looked at again at the release: until then the card's change stays news.
            now[levels] = seenCard_[levels];
            followDeferred_ = true;
            continue;
        }
        ShowLevels(strip, left, right);
    }
    if (news(BoostField) && micBoost->stateOn() != (now[BoostField] != 0)) {
        ShowSwitch(micBoost, now[BoostField] != 0);
    }
    if (news(SourceField)) {
        FollowRecordSource(now[SourceField]);
    }
    if (news(FlagsField) || news(DepthField)) {
        FollowFeatures(static_cast<std::uint16_t>(now[FlagsField]), now[DepthField],
                       static_cast<std::uint16_t>(seenCard_[FlagsField]), seenCard_[DepthField]);
    }

    for (int field = 0; field < FieldCount; ++field) {
        if (now[field] != Unread) {
            seenCard_[field] = now[field];
        }
    }
    // The controls were set without their events, which would have written the card back.
    emit controlsChanged();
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
