#include "console/StripView.h"
#include "console/TfrmMain.h"
#include "widgets/NameEdit.h"
#include "widgets/StripLabel.h"

#include <QSignalBlocker>

namespace {

// Hiding the focused box hands the focus on, which the box reports as being left; that is no leave of
// the user's, so the report is muted while the box closes.
void CloseNameEdit(widgets::NameEdit* edit) {
    const QSignalBlocker quiet(edit);
    edit->hide();
}

} // namespace

void TfrmMain::textEditDblClick(desk::Strip sender) {
    editedStrip_ = sender;
    const widgets::StripLabel* label = view(sender).Controls().label;
    nameEdit->move(nameEdit->parentWidget()->mapFromGlobal(label->mapToGlobal(QPoint(0, 0))));
    nameEdit->setText(label->caption());
    nameEdit->show();
    nameEdit->raise();
    nameEdit->setFocus(Qt::OtherFocusReason);
    nameEdit->selectAll();
}

void TfrmMain::nameEditReturnPressed() {
    SetChannelLabel(QString());
    CloseNameEdit(nameEdit);
}

void TfrmMain::nameEditEscapePressed() {
    CloseNameEdit(nameEdit);
}

void TfrmMain::nameEditExit() {
    // Leaving the box takes the name as Enter does.
    nameEditReturnPressed();
}

void TfrmMain::SetChannelLabel(const QString& text, std::optional<desk::Strip> strip) {
    if (!strip) {
        strip = editedStrip_;
    }
    if (strip) {
        desk_.SetLabel(*strip, text.isEmpty() ? nameEdit->text() : text);
        // The same name again is measured again too: the label's font may have changed.
        view(*strip).Show(desk::Function::Label);
    }
}

void TfrmMain::dropRename() {
    // An end is no leave of the box: what was typed is dropped, as by Escape.
    if (!nameEdit->isHidden()) {
        CloseNameEdit(nameEdit);
    }
}
