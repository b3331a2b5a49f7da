#include "console/SnapshotFiles.h"

#include "console/DeskSession.h"
#include "desk/History.h"
#include "platform/AppFolder.h"
#include "platform/Settings.h"
#include "snapshot/ProgramFiles.h"
#include "snapshot/Snapshot.h"
#include "snapshot/SnapshotKeys.h"
#include "snapshot/SnapshotNames.h"

#include <QFileInfo>
#include <optional>
#include <string>
#include <utility>

namespace console {

namespace {

platform::FileDialogSetup SnapshotDialog(const QString& title, const QString& folder) {
    return {title, console::SnapshotFiles::tr("Snapshots (*.ovs)"), QStringLiteral("ovs"), folder, QString()};
}

} // namespace

SnapshotFiles::SnapshotFiles(desk::Desk& desk, desk::History& history, Ac97& codec, DeskView& view,
                             platform::Settings& settings, std::function<void()> catchUpCard)
    : desk_(desk), history_(history), codec_(codec), view_(view), settings_(settings),
      catchUpCard_(std::move(catchUpCard)) {}

bool SnapshotFiles::SaveSnapshot(const QString& pFilename) {
    foreignLink_.clear();
    if (pFilename.isNull()) {
        return false;
    }
    // The levels come from the desk: a change the card made that the desk has not been woken for yet is
    // taken up first, so the file holds what the card holds.
    catchUpCard_();
    // What the codec owns is read from the codec, so that a file never holds a mute or a feature the card
    // does not have.
    std::string foreignLink;
    const bool saved =
        snapshot::Write(snapshot::LocalPath(pFilename), desk_.State(), snapshot::ReadCodecSettings(codec_),
                        desk_.ReadLevelsBelow(), &foreignLink);
    foreignLink_ = snapshot::FromLocalPath(foreignLink);
    return saved;
}

QString SnapshotFiles::SaveFailureText() const {
    if (!foreignLink_.isEmpty()) {
        return tr("ERROR: Could not save the snapshot: %1 is a symbolic link made by another user?")
            .arg(foreignLink_);
    }
    return tr("ERROR: Could not save the snapshot?");
}

bool SnapshotFiles::LoadSnapshot(const QString& pFilename) {
    if (pFilename.isNull()) {
        return false;
    }
    const std::optional<snapshot::Contents> file = snapshot::Read(snapshot::LocalPath(pFilename));
    if (!file) {
        return false;
    }
    // Whoever loads it (a menu, a script), the whole load is one step.
    const desk::History::Step step(history_, tr("Load %1").arg(QFileInfo(pFilename).fileName()));
    desk_.Load(file->state, file->below);
    return true;
}

// After a successful Open or Save As the file is the current snapshot: the view names it and the next
// dialog opens in its folder.
void SnapshotFiles::MakeCurrent(const QString& path) {
    snapshotFileName_ = path;
    ShowCurrent(path);
    workingDir_ = snapshot::FromLocalPath(platform::ExtractPath(snapshot::LocalPath(path)));
}

void SnapshotFiles::ShowCurrent(const QString& path) {
    savedState_ = desk_.State();
    view_.ShowSnapshotFile(path);
}

void SnapshotFiles::ShowModified() {
    if (!snapshotFileName_.isEmpty()) {
        view_.ShowModified(desk_.State() != savedState_);
    }
}

bool SnapshotFiles::OpenSnapshotFile(const QString& path) {
    return OpenFile(path, false);
}

bool SnapshotFiles::OpenFile(const QString& path, bool chosenInDialog) {
    if (!LoadSnapshot(path)) {
        return false;
    }
    // The program's own Default.ovs is written only when the user picks it in a dialog: loaded from a menu,
    // a key or a script it is loaded as Load Default Snapshot loads it, and Save asks for a name.
    if (!chosenInDialog && snapshot::IsProgramDefault(path)) {
        snapshotFileName_.clear();
        ShowCurrent(QString());
        return true;
    }
    MakeCurrent(path);
    return true;
}

bool SnapshotFiles::SaveSnapshotAsCurrent(const QString& path) {
    if (!SaveSnapshot(path)) {
        return false;
    }
    MakeCurrent(path);
    return true;
}

bool SnapshotFiles::LoadListed(int place) {
    const QStringList names = snapshot::ListedSnapshots(workingDir_);
    if (workingDir_.isEmpty() || place < 0 || place >= names.size()) {
        return false;
    }
    if (!OpenSnapshotFile(snapshot::SnapshotPath(workingDir_, names[place]))) {
        view_.Warn(tr("ERROR: Could not load the snapshot?"));
        return false;
    }
    return true;
}

void SnapshotFiles::StartupRestore() {
    if (LoadSnapshot(snapshot::ProgramFile(snapshot::kLastSnapshotName))) {
        return;
    }
    if (LoadSnapshot(snapshot::DefaultSnapshotFile())) {
        return;
    }
    // Nothing was put in place, so the codec keeps what it holds (after a reset, every mute on): the desk
    // shows that, and a save stores that, never the controls' designed positions.
    desk_.TakeCard();
    view_.Warn(tr("ERROR: Could not load the last mixer snapshot (Last.ovs) or even the "
                  "default snapshot (Default.ovs)?"));
}

void SnapshotFiles::ExitSave() {
    if (!SaveSnapshot(snapshot::ProgramFile(snapshot::kLastSnapshotName))) {
        view_.Warn(tr("ERROR: Could not save the current mixer snapshot (Last.ovs)?"));
    }
}

void SnapshotFiles::QuietExitSave() {
    SaveSnapshot(snapshot::ProgramFile(snapshot::kLastSnapshotName));
}

void SnapshotFiles::LoadDefaults() {
    if (LoadSnapshot(snapshot::DefaultSnapshotFile())) {
        // With no current snapshot the next Save asks for a name instead of overwriting the one opened
        // before.
        snapshotFileName_.clear();
        ShowCurrent(QString());
    } else {
        view_.Warn(tr("ERROR: Could not load the default snapshot (Default.ovs)?"));
    }
}

void SnapshotFiles::OpenSnapshot() {
    const QString path =
        view_.ChooseSnapshot(DeskView::Dialog::Open, SnapshotDialog(tr("Open Snapshot"), workingDir_));
    if (path.isEmpty()) {
        return;
    }
    if (!OpenFile(path, true)) {
        view_.Warn(tr("ERROR: Could not load the snapshot?"));
    }
}

void SnapshotFiles::SaveCurrentSnapshot() {
    if (snapshotFileName_.isEmpty()) {
        SaveSnapshotAs();
        return;
    }
    if (SaveSnapshot(snapshotFileName_)) {
        savedState_ = desk_.State();
        view_.ShowSaved();
    } else {
        view_.Warn(SaveFailureText());
    }
}

void SnapshotFiles::SaveSnapshotAs() {
    const QString path =
        view_.ChooseSnapshot(DeskView::Dialog::Save, SnapshotDialog(tr("Save Snapshot"), workingDir_));
    if (path.isEmpty()) {
        return;
    }
    if (!SaveSnapshotAsCurrent(path)) {
        view_.Warn(SaveFailureText());
    }
}

void SnapshotFiles::ReadSettings() {
    workingDir_ = snapshot::StartingWorkingDir(settings_);
}

void SnapshotFiles::WriteSettings() {
    // A settings file that cannot be written costs only the folder of the next dialog; nothing to report.
    settings_.Set(platform::Setting::WorkingDir, snapshot::LocalPath(workingDir_));
}

} // namespace console
