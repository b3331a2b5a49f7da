#include "console/TfrmMain.h"
#include "platform/gui/MessageBox.h"
#include "snapshot/ProgramFiles.h"

void TfrmMain::recordMouseDown(int source) {
    // A record switch has toggled itself already (on, its group turning the others off); the choice puts
    // the desk's source and every control's look in step again.
    if (ConfirmRecordSource(source)) {
        SelectRecordSource(source);
    }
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
}
