#include "console/TfrmMain.h"
#include "platform/AppFolder.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/MessageBox.h"
#include "shell/ProgramTitle.h"
#include "snapshot/ProgramFiles.h"
#include "snapshot/Snapshot.h"

#include <QFileInfo>

namespace {

platform::FileDialogSetup SnapshotDialog(const QString& title, const QString& folder) {
    return {title, TfrmMain::tr("Snapshots (*.ovs)"), QStringLiteral("ovs"), folder, QString()};
}

// After a successful Open or Save As the file is the current snapshot: the title names it and the next
// dialog opens in its folder. The desk holds the file as it is: the title's modified mark is off until the
// next change.
void MakeCurrent(TfrmMain& window, const QString& path) {
    window.SnapshotFileName = path;
    // A name's own "[*]" is doubled, which Qt shows as the text itself rather than as the mark.
    const QString name = snapshot::FromLocalPath(platform::NamePart(snapshot::LocalPath(path)))
                             .replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    window.setWindowTitle(shell::ProgramTitle() + QStringLiteral(" - ") + name + QStringLiteral("[*]"));
    window.setWindowModified(false);
    window.WorkingDir = snapshot::FromLocalPath(platform::ExtractPath(snapshot::LocalPath(path)));
}

} // namespace

bool TfrmMain::SaveSnapshot(const QString& pFilename) {
    if (pFilename.isNull()) {
        return false;
    }
    // The levels come from the desk: a change the card made that the desk has not been woken for yet is
    // taken up first, so the file holds what the card holds.
    if (cardNotifier_ != nullptr) {
        cardChanged();
    }
    return snapshot::Write(snapshot::LocalPath(pFilename), desk_.State(), desk_.ReadLevelsBelow());
}

bool TfrmMain::LoadSnapshot(const QString& pFilename) {
    // Whoever loads it (a menu, a script), the whole load is one step.
    const desk::History::Step step(history_, tr("Load %1").arg(QFileInfo(pFilename).fileName()));
    return !pFilename.isNull() && snapshot::Read(snapshot::LocalPath(pFilename), desk_);
}

bool TfrmMain::OpenSnapshotFile(const QString& path) {
    if (!LoadSnapshot(path)) {
        return false;
    }
    MakeCurrent(*this, path);
    return true;
}

bool TfrmMain::SaveSnapshotAsCurrent(const QString& path) {
    if (!SaveSnapshot(path)) {
        return false;
    }
    MakeCurrent(*this, path);
    return true;
}

void TfrmMain::ShowBox(const QString& text) {
    ShowBox(text, snapshot::kBoxCaption, platform::MessageBox::Buttons::Ok);
}

void TfrmMain::LoadDefaults1Click() {
    if (LoadSnapshot(snapshot::DefaultSnapshotFile())) {
        // With no current snapshot the next Save asks for a name instead of overwriting the one opened
        // before.
        SnapshotFileName.clear();
        setWindowTitle(shell::ProgramTitle());
        setWindowModified(false);
    } else {
        ShowBox(tr("ERROR: Could not load the default snapshot (Default.ovs)?"), snapshot::kBoxCaption,
                platform::MessageBox::Buttons::Ok);
    }
}

void TfrmMain::OpenSnapshot1Click() {
    const QString path = ChooseSnapshot(&platform::FileDialogs::GetOpenFileName,
                                        SnapshotDialog(tr("Open Snapshot"), WorkingDir));
    if (path.isEmpty()) {
        return;
    }
    if (!OpenSnapshotFile(path)) {
        ShowBox(tr("ERROR: Could not load the snapshot?"));
    }
}

void TfrmMain::SaveSnapshot1Click() {
    if (SnapshotFileName.isEmpty()) {
        SaveSnapShotAs1Click();
        return;
    }
    if (SaveSnapshot(SnapshotFileName)) {
        setWindowModified(false);
    } else {
        ShowBox(tr("ERROR: Could not save the snapshot?"));
    }
}

void TfrmMain::SaveSnapShotAs1Click() {
    const QString path = ChooseSnapshot(&platform::FileDialogs::GetSaveFileName,
                                        SnapshotDialog(tr("Save Snapshot"), WorkingDir));
    if (path.isEmpty()) {
        return;
    }
    if (!SaveSnapshotAsCurrent(path)) {
        ShowBox(tr("ERROR: Could not save the snapshot?"));
    }
}
