#include "console/TfrmMain.h"
#include "widgets/NameEdit.h"
#include "widgets/StripLabel.h"

#include <QSignalBlocker>

namespace {

constexpr char16_t EnterKey = 13;
constexpr char16_t EscapeKey = 27;

// Hiding the focused box hands the focus on, which the box reports as being left; that is no leave of
// the user's, so the report is muted while the box closes.
void CloseNameEdit(widgets::NameEdit* edit) {
    const QSignalBlocker quiet(edit);
    edit->hide();
}

} // namespace

void TfrmMain::textEditDblClick(widgets::StripLabel* sender) {
    EditedLabel = sender;
    nameEdit->move(nameEdit->parentWidget()->mapFromGlobal(sender->mapToGlobal(QPoint(0, 0))));
    nameEdit->setText(sender->caption());
    nameEdit->show();
    nameEdit->raise();
    nameEdit->setFocus(Qt::OtherFocusReason);
    nameEdit->selectAll();
}

void TfrmMain::nameEditKeyPress(QChar& key) {
    if (key == QChar(EnterKey)) {
        SetChannelLabel(QString(), nullptr);
        CloseNameEdit(nameEdit);
        key = QChar(0);
    } else if (key == QChar(EscapeKey)) {
        CloseNameEdit(nameEdit);
        key = QChar(0);
    }
}

void TfrmMain::nameEditExit() {
    SetChannelLabel(QString(), nullptr);
    CloseNameEdit(nameEdit);
}

void TfrmMain::SetChannelLabel(const QString& text, widgets::StripLabel* label) {
    if (!label) {
        label = EditedLabel;
    }
    if (const auto strip = StripOf(&StripControls::label, label)) {
        desk_.SetLabel(*strip, text.isEmpty() ? nameEdit->text() : text);
        // The same name again is measured again too: the label's font may have changed.
        ShowStrip(*strip, desk::Function::Label);
    }
}

void TfrmMain::DropRename() {
    // An end is no leave of the box: what was typed is dropped, as by Escape.
    if (!nameEdit->isHidden()) {
        CloseNameEdit(nameEdit);
    }
}
