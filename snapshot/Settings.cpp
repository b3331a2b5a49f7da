#include "console/TfrmMain.h"
#include "platform/AppFolder.h"
#include "platform/Profile.h"
#include "platform/gui/MessageBox.h"
#include "snapshot/ProgramFiles.h"
#include "snapshot/SnapshotKeys.h"

#include <QFile>

namespace {

// The settings file keeps the folder as the dialogs gave it; 255 bytes is all the key ever held.
constexpr std::size_t kWorkingDirBuffer = 256;

} // namespace

void TfrmMain::ReadSettings() {
    using namespace snapshot;
    WorkingDir = QFile::decodeName(QByteArray::fromStdString(
        platform::GetPrivateProfileString(settings::kMisc, settings::kWorkingDir, std::string(),
                                          kWorkingDirBuffer, QFile::encodeName(IniFileName).toStdString())));
    if (WorkingDir.isEmpty()) {
        WorkingDir = snapshot::ProgramFolder();
    }
}

void TfrmMain::WriteSettings() {
    // A settings file that cannot be written costs only the folder of the next dialog; nothing to report.
    platform::WritePrivateProfileString(snapshot::settings::kMisc, snapshot::settings::kWorkingDir,
                                        QFile::encodeName(WorkingDir).toStdString(),
                                        QFile::encodeName(IniFileName).toStdString());
}

void TfrmMain::StartupRestore() {
    if (LoadSnapshot(snapshot::ProgramFile(snapshot::kLastSnapshotName))) {
        return;
    }
    if (LoadSnapshot(snapshot::DefaultSnapshotFile())) {
        return;
    }
    platform_.messageBox.Show(
        this,
        QStringLiteral("ERROR: Could not load the last mixer snapshot (Last.ovs) or even the "
                       "default snapshot (Default.ovs)?"),
        snapshot::kBoxCaption, platform::MessageBox::Buttons::Ok);
}

void TfrmMain::ExitSave() {
    if (!SaveSnapshot(snapshot::ProgramFile(snapshot::kLastSnapshotName))) {
        platform_.messageBox.Show(
            this, QStringLiteral("ERROR: Could not save the current mixer snapshot (Last.ovs)?"),
            snapshot::kBoxCaption, platform::MessageBox::Buttons::Ok);
    }
}
