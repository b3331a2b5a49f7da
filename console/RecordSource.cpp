#include "console/StripView.h"
#include "console/TfrmMain.h"
#include "platform/gui/MessageBox.h"
#include "snapshot/ProgramFiles.h"

void TfrmMain::recordMouseDown(int source) {
    // The left press that came before this event toggled the switch, and that toggle has selected it.
    if (source == recordSelectedByToggle_) {
        recordSelectedByToggle_ = desk::NoSource;
        return;
    }
    recordSelectedByToggle_ = desk::NoSource;
    if (ConfirmRecordSource(source)) {
        SelectRecordSource(source);
    }
}

void TfrmMain::recordKeyToggle(int source) {
    // Choosing a record switch never needs the feedback question, so the toggle selects at once.
    SelectRecordSource(source);
    recordSelectedByToggle_ = source;
}

bool TfrmMain::ConfirmRecordSource(int source) {
    if (!desk_.NeedsFeedbackQuestion(source)) {
        return true;
    }
    return ShowBox(tr("WARNING: This could cause a feedback loop, continue?"), snapshot::kBoxCaption,
                   platform::MessageBox::Buttons::YesNoDefaultNo) == platform::MessageBox::Answer::Yes;
}

void TfrmMain::SelectRecordSource(int source) {
    if (source == desk::NoSource) {
        return;
    }
    desk_.SelectRecordSource(source);
    // A switch the user toggled off shows on again when it stays the source.
    ShowRecordSource();
}

void TfrmMain::ShowRecordSource() {
    recordSelectedByToggle_ = desk::NoSource;
    for (console::StripView* view : views_) {
        view->ShowRecordSource();
    }
}

QWidget* TfrmMain::RecordControlFor(int source) const {
    const int shown = desk::DeskSourceFor(source);
    for (const console::StripView* view : views_) {
        if (QWidget* control = view->RecordControl(shown)) {
            return control;
        }
    }
    return nullptr;
}
