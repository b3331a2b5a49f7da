#include "console/SnapshotsMenu.h"

#include "console/TfrmMain.h"
#include "platform/gui/MessageBox.h"
#include "snapshot/ProgramFiles.h"
#include "snapshot/SnapshotKeys.h"
#include "snapshot/SnapshotNames.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace console {

namespace {

std::optional<QString> AskWithDialog(QWidget* parent) {
    bool ok = false;
    const QString name = QInputDialog::getText(parent, SnapshotsMenu::tr("Save as New Snapshot"),
                                               SnapshotsMenu::tr("Name of the new snapshot:"),
                                               QLineEdit::Normal, QString(), &ok);
    return ok ? std::optional<QString>(name) : std::nullopt;
}

QKeySequence KeyOf(int place) {
    return QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + place));
}

bool SameFile(const QString& a, const QString& b) {
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

SnapshotsMenu::SnapshotsMenu(TfrmMain& window, QAction* before)
    : QObject(&window), askName(AskWithDialog), window_(window) {
    setObjectName(QStringLiteral("snapshotsMenu"));
    menu_ = new QMenu(tr("&Snapshots"), &window);
    menu_->setObjectName(QStringLiteral("Snapshots1"));
    window.menuBar()->insertMenu(before, menu_);
    connect(menu_, &QMenu::aboutToShow, this, &SnapshotsMenu::Fill);
    // The keys belong to the window, not to the menu's items, which exist only while the menu is filled.
    for (int place = 0; place < kKeyedSnapshots; ++place) {
        QAction* key = new QAction(&window);
        key->setObjectName(QStringLiteral("SnapshotKey%1").arg(place + 1));
        key->setShortcut(KeyOf(place));
        connect(key, &QAction::triggered, this, [this, place] { window_.Session().LoadListed(place); });
        window.addAction(key);
        keys_[static_cast<std::size_t>(place)] = key;
    }
    Fill();
}

void SnapshotsMenu::Fill() {
    menu_->clear();
    // Before the settings are read there is no working folder yet, and so nothing to list.
    const console::DeskSession& session = window_.Session();
    const QStringList names =
        session.WorkingDir().isEmpty() ? QStringList() : snapshot::ListedSnapshots(session.WorkingDir());
    for (int place = 0; place < names.size(); ++place) {
        QString caption = names[place];
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The key is shown beside the item; the window's own action carries it.
        if (place < kKeyedSnapshots) {
            caption += QLatin1Char('\t') + KeyOf(place).toString(QKeySequence::NativeText);
        }
        QAction* item = menu_->addAction(caption);
        item->setCheckable(true);
        item->setChecked(
            SameFile(snapshot::SnapshotPath(session.WorkingDir(), names[place]), session.SnapshotFileName()));
        connect(item, &QAction::triggered, this, [this, place] { window_.Session().LoadListed(place); });
    }
    if (names.isEmpty()) {
        menu_->addAction(tr("(No snapshots in the working folder)"))->setEnabled(false);
    }
    menu_->addSeparator();
    QAction* saveAsNew = menu_->addAction(tr("Save as &New Snapshot..."));
    saveAsNew->setObjectName(QStringLiteral("SaveAsNewSnapshot1"));
    connect(saveAsNew, &QAction::triggered, this, &SnapshotsMenu::SaveAsNew);
}

void SnapshotsMenu::SaveAsNew() {
    std::optional<QString> answer;
    if (!window_.RunBox([this, &answer] { answer = askName(&window_); }) || !answer) {
        return;
    }
    QString name = *answer;
    if (name.endsWith(QLatin1String(snapshot::kSnapshotSuffix), Qt::CaseInsensitive)) {
        name.chop(static_cast<qsizetype>(sizeof(snapshot::kSnapshotSuffix) - 1));
    }
    const QString lastName = QFileInfo(QLatin1String(snapshot::kLastSnapshotName)).completeBaseName();
    if (!snapshot::IsSnapshotName(name) || name.compare(lastName, Qt::CaseInsensitive) == 0) {
        window_.ShowBox(tr("ERROR: \"%1\" is not a snapshot name: it must not be empty or Last, "
                           "nor contain / \\ or ..?")
                            .arg(name));
        return;
    }
    const QString path = snapshot::SnapshotPath(window_.Session().WorkingDir(), name);
    if (QFileInfo::exists(path)) {
        window_.ShowBox(tr("ERROR: There is a snapshot named \"%1\" already?").arg(name));
        return;
    }
    if (!window_.Session().SaveSnapshotAsCurrent(path)) {
        window_.ShowBox(window_.Session().SaveFailureText());
    }
}

} // namespace console
