#include "snapshot/ProgramFiles.h"

#include "platform/AppFolder.h"
#include "snapshot/SnapshotKeys.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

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

namespace {

// Where Default.ovs may be, first the one that counts: the program folder (a copy of the user's own), the
// executable's folder (a build tree or an unpacked folder, also when its user keeps the settings in the
// configuration folder) and the installed data folder.
QStringList DefaultSnapshotPlaces() {
    const QString name = QString::fromLatin1(kDefaultSnapshotName);
    QStringList places{ProgramFile(kDefaultSnapshotName)};
    if (const std::string beside = platform::ExecutableFolder(); !beside.empty()) {
        places.append(FromLocalPath(beside) + name);
    }
    places.append(FromLocalPath(platform::InstalledDataFolder()) + name);
    return places;
}

} // namespace

QString DefaultSnapshotFile() {
    const QStringList places = DefaultSnapshotPlaces();
    for (const QString& place : places) {
        if (QFileInfo(place).isFile()) {
            return place;
        }
    }
    return places.back();
}

bool IsProgramDefault(const QString& path) {
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty()) {
        return false;
    }
    const QStringList places = DefaultSnapshotPlaces();
    return std::any_of(places.begin(), places.end(), [&file](const QString& place) {
        return QFileInfo(place).canonicalFilePath() == file;
    });
}

} // namespace snapshot
