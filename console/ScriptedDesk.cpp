#include "console/ScriptedDesk.h"

#include "console/TfrmMain.h"
#include "desk/Controls.h"
#include "snapshot/ProgramFiles.h"
#include "snapshot/Snapshot.h"
#include "snapshot/SnapshotNames.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace console {

QString SetControl(TfrmMain& window, const QString& key, const QString& value) {
    const std::variant<desk::ParsedValue, QString> parsed = desk::ParseControlValue(key, value);
    if (const auto* reason = std::get_if<QString>(&parsed)) {
        return *reason;
    }
    desk::SetControl(window.Session().Desk(), key, std::get<desk::ParsedValue>(parsed));
    return {};
}

std::variant<int, QString> GetControl(const TfrmMain& window, const QString& key) {
    if (!desk::IsControlKey(key)) {
        return desk::UnknownControl(key);
    }
    return desk::ControlValue(window.Session().Desk().State(), key);
}

QString CheckRecall(const QString& folder, const QString& name) {
    if (!snapshot::IsSnapshotName(name)) {
        return QCoreApplication::translate("console::ScriptedDesk",
                                           "'%1' is not a snapshot name (a name without a path or ..)")
            .arg(name);
    }
    if (!folder.isEmpty() && !QFileInfo(snapshot::SnapshotPath(folder, name)).isFile()) {
        return QCoreApplication::translate("console::ScriptedDesk", "no snapshot '%1' in %2")
            .arg(name, folder);
    }
    // A file that is no snapshot is refused before anything of the line runs, as a missing one is.
    if (!folder.isEmpty() && !snapshot::Read(snapshot::LocalPath(snapshot::SnapshotPath(folder, name)))) {
        return QCoreApplication::translate("console::ScriptedDesk", "could not load the snapshot '%1'")
            .arg(name);
    }
    return {};
}

QString RecallSnapshot(TfrmMain& window, const QString& name) {
    console::DeskSession& session = window.Session();
    const QString refused = CheckRecall(session.WorkingDir(), name);
    if (!refused.isEmpty()) {
        return refused;
    }
    if (!session.OpenSnapshotFile(snapshot::SnapshotPath(session.WorkingDir(), name))) {
        return QCoreApplication::translate("console::ScriptedDesk", "could not load the snapshot '%1'")
            .arg(name);
    }
    return {};
}

} // namespace console
