#include "console/TfrmMain.h"
#include "platform/gui/MessageBox.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <QSignalBlocker>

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
    // Choosing a record switch never needs the feedback question, so the toggle selects at once.
    SelectRecordSource(sender);
    recordSelectedByToggle_ = sender;
}

bool TfrmMain::ConfirmRecordSource(QWidget* control) {
    if (!desk_.NeedsFeedbackQuestion(SourceOf(control))) {
        return true;
    }
    return ShowBox(tr("WARNING: This could cause a feedback loop, continue?"), QStringLiteral("Orvalo"),
                   platform::MessageBox::Buttons::YesNoDefaultNo) == platform::MessageBox::Answer::Yes;
}

void TfrmMain::SelectRecordSource(QWidget* control) {
    const int source = SourceOf(control);
    if (source == desk::NoSource) {
        return;
    }
    desk_.SelectRecordSource(source);
    // A switch the user toggled off shows on again when it stays the source.
    ShowRecordSource();
}

void TfrmMain::ShowRecordSource() {
    recordSelectedByToggle_ = nullptr;
    for (const desk::StripRow& row : desk::Strips) {
        if (widgets::Switch* record = strips_[row.strip].record) {
            const QSignalBlocker quiet(record);
            record->setStateOn(desk_.State().Records(row.strip));
        }
    }
    ShowFeature(desk::Feature::StereoMix);
    ShowFeature(desk::Feature::MonoMix);
}

int TfrmMain::SourceOf(const QWidget* control) const {
    if (control == FeatureButton(desk::Feature::StereoMix)) {
        return desk::StereoMixSource;
    }
    if (control == FeatureButton(desk::Feature::MonoMix)) {
        return desk::MonoMixSource;
    }
    for (const desk::StripRow& row : desk::Strips) {
        if (control != nullptr && strips_[row.strip].record == control) {
            return row.recordSource;
        }
    }
    return desk::NoSource;
}

QWidget* TfrmMain::RecordControlFor(int source) const {
    const int shown = desk::DeskSourceFor(source);
    if (shown == desk::StereoMixSource) {
        return FeatureButton(desk::Feature::StereoMix);
    }
    if (shown == desk::MonoMixSource) {
        return FeatureButton(desk::Feature::MonoMix);
    }
    for (const desk::StripRow& row : desk::Strips) {
        if (row.recordSource == shown) {
            return strips_[row.strip].record;
        }
    }
    return nullptr;
}
