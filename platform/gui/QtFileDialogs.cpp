#include "platform/gui/QtFileDialogs.h"

#include <QFileDialog>

namespace platform {

namespace {

QString Run(QWidget* owner, const FileDialogSetup& setup, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(owner, setup.title, setup.initialFolder, setup.filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(setup.defaultSuffix);
    dialog.selectFile(setup.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString QtFileDialogs::GetOpenFileName(QWidget* owner, const FileDialogSetup& setup) {
    return Run(owner, setup, QFileDialog::AcceptOpen);
}

QString QtFileDialogs::GetSaveFileName(QWidget* owner, const FileDialogSetup& setup) {
    return Run(owner, setup, QFileDialog::AcceptSave);
}

} // namespace platform
