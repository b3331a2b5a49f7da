#include "console/ScriptedDesk.h"

#include "console/DeskSession.h"
#include "desk/Controls.h"
#include "snapshot/SnapshotNames.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace console {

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
    if (!folder.isEmpty() && !QFileInfo(snapshot::SnapshotPath(folder, name)).isFile()) {
        return QCoreApplication::translate("console::ScriptedDesk", "no snapshot '%1' in %2")
            .arg(name, folder);
    }
    return {};
}

QString RecallSnapshot(DeskSession& session, const QString& name) {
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
