#include "snapshot/SnapshotNames.h"

#include "snapshot/SnapshotKeys.h"

#include <QDir>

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

QString SnapshotPath(const QString& folder, const QString& name) {
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    return path + name + QLatin1String(kSnapshotSuffix);
}

} // namespace snapshot
