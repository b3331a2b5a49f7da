#include "platform/gui/QtFileDialogs.h"

#include <QFileDialog>
#include <QPointer>

namespace platform {

namespace {

QString Run(QWidget* owner, const FileDialogSetup& setup, QFileDialog::AcceptMode mode) {
    // On the heap, never on the stack: the dialog is its owner's child, and an owner that goes while the
    // dialog runs deletes it. Its loop then returns as if it were cancelled.
    const QPointer<QFileDialog> dialog =
        new QFileDialog(owner, setup.title, setup.initialFolder, setup.filter);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(setup.defaultSuffix);
    dialog->selectFile(setup.fileName);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (dialog.isNull()) {
        return QString();
    }
    const QStringList chosen = dialog->selectedFiles();
    delete dialog.data();
    return accepted && !chosen.isEmpty() ? chosen.constFirst() : QString();
}

} // namespace

QString QtFileDialogs::GetOpenFileName(QWidget* owner, const FileDialogSetup& setup) {
    return Run(owner, setup, QFileDialog::AcceptOpen);
}

QString QtFileDialogs::GetSaveFileName(QWidget* owner, const FileDialogSetup& setup) {
    return Run(owner, setup, QFileDialog::AcceptSave);
}

} // namespace platform
