#include "console/TfrmMain.h"
#include "platform/AppFolder.h"
#include "platform/gui/MessageBox.h"
#include "shell/ProgramTitle.h"
#include "snapshot/ProgramFiles.h"
#include "snapshot/SnapshotKeys.h"

// The File menu's commands are the session's; the window shows the current snapshot in its title.

void TfrmMain::ShowSnapshotFile(const QString& path) {
    if (path.isEmpty()) {
        setWindowTitle(shell::ProgramTitle());
    } else {
        // A name's own "[*]" is doubled, which Qt shows as the text itself rather than as the mark.
        const QString name = snapshot::FromLocalPath(platform::NamePart(snapshot::LocalPath(path)))
                                 .replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
        setWindowTitle(shell::ProgramTitle() + QStringLiteral(" - ") + name + QStringLiteral("[*]"));
    }
    // The desk holds the file as it is: the modified mark is off until the next change.
    setWindowModified(false);
}

void TfrmMain::ShowSaved() {
    setWindowModified(false);
}

void TfrmMain::ShowModified(bool modified) {
    setWindowModified(modified);
}

void TfrmMain::LoadDefaults1Click() {
    session_->Snapshots().LoadDefaults();
}

void TfrmMain::OpenSnapshot1Click() {
    session_->Snapshots().OpenSnapshot();
}

void TfrmMain::SaveSnapshot1Click() {
    session_->Snapshots().SaveCurrentSnapshot();
}

void TfrmMain::SaveSnapShotAs1Click() {
    session_->Snapshots().SaveSnapshotAs();
}
