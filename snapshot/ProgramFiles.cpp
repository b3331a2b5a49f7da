#include "snapshot/ProgramFiles.h"

#include "platform/AppFolder.h"
#include "platform/Settings.h"
#include "snapshot/SnapshotKeys.h"

#include <QFile>
#include <QFileInfo>

namespace snapshot {

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString FromLocalPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString ProgramFolder() {
    return FromLocalPath(platform::GetAppFolder());
}

QString ProgramFile(const char* name) {
    return ProgramFolder() + QString::fromLatin1(name);
}

QString StartingWorkingDir(const platform::Settings& settings) {
    const QString folder = FromLocalPath(settings.Text(platform::Setting::WorkingDir));
    return folder.isEmpty() ? ProgramFolder() : folder;
}

QString DefaultSnapshotFile() {
    const QString beside = ProgramFile(kDefaultSnapshotName);
    if (QFileInfo(beside).isFile()) {
        return beside;
    }
    return FromLocalPath(platform::InstalledDataFolder()) + QString::fromLatin1(kDefaultSnapshotName);
}

} // namespace snapshot
