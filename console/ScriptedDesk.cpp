#include "console/ScriptedDesk.h"

#include "console/DeskSession.h"
#include "desk/Controls.h"
#include "snapshot/ProgramFiles.h"
#include "snapshot/Snapshot.h"
#include "snapshot/SnapshotNames.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace console {

namespace {

QString CouldNotLoad(const QString& name) {
    return QCoreApplication::translate("console::ScriptedDesk", "could not load the snapshot '%1'").arg(name);
}

} // namespace

QString SetControl(DeskSession& session, const QString& key, const QString& value) {
    const std::variant<desk::ParsedValue, QString> parsed = desk::ParseControlValue(key, value);
    if (const auto* reason = std::get_if<QString>(&parsed)) {
        return *reason;
    }
    desk::SetControl(session.Desk(), key, std::get<desk::ParsedValue>(parsed));
    return {};
}

std::variant<int, QString> GetControl(const DeskSession& session, const QString& key) {
    if (!desk::IsControlKey(key)) {
        return desk::UnknownControl(key);
    }
    return desk::ControlValue(session.Desk().State(), key);
}

QString CheckRecall(const QString& folder, const QString& name) {
    if (!snapshot::IsSnapshotName(name)) {
        return QCoreApplication::translate("console::ScriptedDesk",
                                           "'%1' is not a snapshot name (a name without a path or ..)")
            .arg(name);
    }
    if (folder.isEmpty()) {
        return {};
    }
    const QString path = snapshot::SnapshotPath(folder, name);
    if (!QFileInfo(path).isFile()) {
        return QCoreApplication::translate("console::ScriptedDesk", "no snapshot '%1' in %2")
            .arg(name, folder);
    }
    // Read here as the load will read it, so that a script's line is judged whole before its first step.
    if (!snapshot::Read(snapshot::LocalPath(path))) {
        return CouldNotLoad(name);
    }
    return {};
}

QString RecallSnapshot(DeskSession& session, const QString& name) {
    const QString refused = CheckRecall(session.Snapshots().WorkingDir(), name);
    if (!refused.isEmpty()) {
        return refused;
    }
    if (!session.Snapshots().OpenSnapshotFile(
            snapshot::SnapshotPath(session.Snapshots().WorkingDir(), name))) {
        return CouldNotLoad(name);
    }
    return {};
}

} // namespace console
