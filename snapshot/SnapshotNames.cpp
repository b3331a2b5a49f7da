#include "snapshot/SnapshotNames.h"

#include "platform/TemporaryNames.h"
#include "snapshot/SnapshotKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>

namespace snapshot {

QStringList ListedSnapshots(const QString& folder) {
    const QString suffix = QLatin1String(kSnapshotSuffix);
    const QStringList files = QDir(folder).entryList(
        {QLatin1Char('*') + suffix}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    QStringList names;
    for (const QString& file : files) {
        // The filter matches the suffix without regard to case; only the program's own spelling names a
        // snapshot it can find again by name.
        if (file.endsWith(suffix) && file != QLatin1String(kLastSnapshotName)) {
            names.append(file.chopped(suffix.size()));
        }
    }
    return names;
}

bool IsSnapshotName(const QString& name) {
    return !name.trimmed().isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String("..")) &&
           !name.contains(QChar(0));
}

QList<NameRefusal> NewSnapshotNameRefusals(const QString& name) {
    QList<NameRefusal> refusals;
    if (name.trimmed().isEmpty()) {
        refusals.append(NameRefusal::Empty);
    }
    const QString lastName = QFileInfo(QLatin1String(kLastSnapshotName)).completeBaseName();
    if (name.compare(lastName, Qt::CaseInsensitive) == 0) {
        refusals.append(NameRefusal::Last);
    }
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0))) {
        refusals.append(NameRefusal::Separator);
    }
    if (name.contains(QLatin1String(".."))) {
        refusals.append(NameRefusal::Parent);
    }
    // A hidden file is never listed, so it could never be loaded from the menu.
    if (name.startsWith(QLatin1Char('.'))) {
        refusals.append(NameRefusal::Hidden);
    }
    // The file's name, and the temporary one a save writes first, must fit a folder entry.
    const qsizetype bytes = QFile::encodeName(name + QLatin1String(kSnapshotSuffix)).size();
    if (bytes + static_cast<qsizetype>(platform::kTemporaryNameExtra) > NAME_MAX) {
        refusals.append(NameRefusal::TooLong);
    }
    return refusals;
}

QString SnapshotPath(const QString& folder, const QString& name) {
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    return path + name + QLatin1String(kSnapshotSuffix);
}

} // namespace snapshot
