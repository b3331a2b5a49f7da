#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "platform/gui/MessageBox.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <array>

namespace {

constexpr unsigned int SelectedMixColour = 0x0000FF;   // red
constexpr unsigned int UnselectedMixColour = 0xE8E8E8; // light grey

struct RecordControl {
    QWidget* control;
    int source; // the codec's record-select code
};

// The seven record-source controls in the order a selection visits them.
std::array<RecordControl, 7> RecordControls(const TfrmMain& w) {
    return {{{w.lineRecord, 4},
             {w.cdRecord, 1},
             {w.auxRecord, 3},
             {w.videoRecord, 2},
             {w.micRecord, 0},
             {w.stereoRecord, 5},
             {w.monoRecord, 6}}};
}

// Clears a flag on every way out of the scope it guards.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

} // namespace

void TfrmMain::recordMouseDown(QWidget* sender) {
    // The left press that came before this event toggled the switch, and that toggle has selected it.
    if (sender == recordSelectedByToggle_) {
        recordSelectedByToggle_ = nullptr;
        return;
    }
    recordSelectedByToggle_ = nullptr;
    if (ConfirmRecordSource(sender)) {
        SelectRecordSource(sender);
    }
}

void TfrmMain::recordKeyToggle(widgets::Switch* sender) {
    if (recordSelecting_) {
        return;
    }
    // Choosing a record switch never needs the feedback question, so the toggle selects at once.
    SelectRecordSource(sender);
    recordSelectedByToggle_ = sender;
}

bool TfrmMain::ConfirmRecordSource(QWidget* control) {
    const bool mixControl = control == stereoRecord || control == monoRecord;
    // Recording a mix that contains the recorded input can howl; moving between the two mixes cannot.
    if (!mixControl || stereoRecord->tag() != 0 || monoRecord->tag() != 0) {
        return true;
    }
    return platform_.messageBox.Show(
               this, QStringLiteral("WARNING: This could cause a feedback loop, continue?"),
               QStringLiteral("Orvalo"),
               platform::MessageBox::Buttons::YesNoDefaultNo) == platform::MessageBox::Answer::Yes;
}

void TfrmMain::SelectRecordSource(QWidget* control) {
    // The codec write comes before the change of look.
    for (const RecordControl& entry : RecordControls(*this)) {
        if (entry.control == control) {
            Ac97::SetRecordSource(entry.source);
        }
    }
    ShowRecordSource(control);
}

void TfrmMain::ShowRecordSource(QWidget* control) {
    const FlagScope selecting(recordSelecting_);
    recordSelectedByToggle_ = nullptr;
    for (const RecordControl& entry : RecordControls(*this)) {
        const bool chosen = entry.control == control;
        if (auto* sw = qobject_cast<widgets::Switch*>(entry.control)) {
            sw->setStateOn(chosen);
        } else if (auto* button = qobject_cast<widgets::TextButton*>(entry.control)) {
            button->setFontColor(widgets::colorFromBgr(chosen ? SelectedMixColour : UnselectedMixColour));
            button->setTag(chosen ? 1 : 0);
        }
    }
    emit controlsChanged();
}

void TfrmMain::FollowRecordSource(int source) {
    // A source the desk has no control for (the codec's phone input, say) shows no control selected.
    QWidget* wanted = nullptr;
    for (const RecordControl& entry : RecordControls(*this)) {
        if (entry.source == source) {
            wanted = entry.control;
        }
    }
    for (const RecordControl& entry : RecordControls(*this)) {
        const auto* sw = qobject_cast<const widgets::Switch*>(entry.control);
        const auto* button = qobject_cast<const widgets::TextButton*>(entry.control);
        const bool shown = sw != nullptr ? sw->stateOn() : button->tag() != 0;
        if (shown != (entry.control == wanted)) {
            ShowRecordSource(wanted);
            return;
        }
    }
}

QWidget* TfrmMain::RecordControlFor(int source) const {
    for (const RecordControl& entry : RecordControls(*this)) {
        if (entry.source == source) {
            return entry.control;
        }
    }
    return lineRecord;
}
