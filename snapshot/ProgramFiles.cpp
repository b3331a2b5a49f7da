#include "snapshot/ProgramFiles.h"

#include "platform/AppFolder.h"
#include "snapshot/SnapshotKeys.h"

#include <QFile>
#include <QFileInfo>

namespace snapshot {

QString ProgramFolder() {
    return QFile::decodeName(QByteArray::fromStdString(platform::GetAppFolder()));
}

QString ProgramFile(const char* name) {
    return ProgramFolder() + QString::fromLatin1(name);
}

QString DefaultSnapshotFile() {
    const QString beside = ProgramFile(kDefaultSnapshotName);
    if (QFileInfo(beside).isFile()) {
        return beside;
    }
    return QFile::decodeName(QByteArray::fromStdString(platform::InstalledDataFolder())) +
           QString::fromLatin1(kDefaultSnapshotName);
}

} // namespace snapshot
