#include "console/TfrmMain.h"
#include "platform/Profile.h"
#include "platform/SettingsFile.h"
#include "platform/gui/MessageBox.h"
#include "snapshot/ProgramFiles.h"
#include "snapshot/SnapshotKeys.h"

#include <climits>

namespace {

// A Linux path runs to PATH_MAX bytes; a folder cut shorter would name another folder, or none.
constexpr std::size_t kWorkingDirBuffer = PATH_MAX;

} // namespace

void TfrmMain::ReadSettings() {
    using namespace snapshot;
    WorkingDir = FromLocalPath(
        platform::GetPrivateProfileString(platform::settings::kMisc, platform::settings::kWorkingDir,
                                          std::string(), kWorkingDirBuffer, LocalPath(IniFileName)));
    if (WorkingDir.isEmpty()) {
        WorkingDir = snapshot::ProgramFolder();
    }
}

void TfrmMain::WriteSettings() {
    // A settings file that cannot be written costs only the folder of the next dialog; nothing to report.
    platform::WritePrivateProfileString(platform::settings::kMisc, platform::settings::kWorkingDir,
                                        snapshot::LocalPath(WorkingDir), snapshot::LocalPath(IniFileName));
}

void TfrmMain::StartupRestore() {
    if (LoadSnapshot(snapshot::ProgramFile(snapshot::kLastSnapshotName))) {
        return;
    }
    if (LoadSnapshot(snapshot::DefaultSnapshotFile())) {
        return;
    }
    ShowBox(tr("ERROR: Could not load the last mixer snapshot (Last.ovs) or even the "
               "default snapshot (Default.ovs)?"),
            snapshot::kBoxCaption, platform::MessageBox::Buttons::Ok);
}

void TfrmMain::ExitSave() {
    if (!SaveSnapshot(snapshot::ProgramFile(snapshot::kLastSnapshotName))) {
        ShowBox(tr("ERROR: Could not save the current mixer snapshot (Last.ovs)?"), snapshot::kBoxCaption,
                platform::MessageBox::Buttons::Ok);
    }
}

void TfrmMain::SessionEndSave() {
    if (closed_) {
        return;
    }
    // Nobody may be there to answer a box while the session ends; a close afterwards still reports.
    if (channelOpened_) {
        SaveSnapshot(snapshot::ProgramFile(snapshot::kLastSnapshotName));
    }
    WriteSettings();
}
