/*
 * Builds a menu from the snapshot files of the working folder and loads or saves them through the
 * session's SnapshotFiles. Fill rebuilds the items at each opening, while the shortcut actions are
 * made once and look up their snapshot when pressed. Both ways end in LoadListed, which takes a
 * place in the folder's list and not a name. Saving under a new name runs from SaveAsNew through
 * askName to TryName, whose empty answer means that the file was written.
 */
#include "console/SnapshotsMenu.h"

#include "console/TfrmMain.h"
#include "snapshot/ProgramFiles.h"
#include "snapshot/SnapshotKeys.h"
#include "snapshot/SnapshotNames.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace console {

namespace {

// The name question, which stays open on a refusal with the reasons under the typed name.
void AskWithDialog(QWidget* parent, const SnapshotsMenu::Attempt& attempt) {
    // The dialog lives on the stack and owns its widgets. The handlers below may capture locals by
    // reference because exec returns only after the dialog has closed.
    QDialog dialog(parent);
    dialog.setWindowTitle(SnapshotsMenu::tr("Save as New Snapshot"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* prompt = new QLabel(SnapshotsMenu::tr("Name of the new snapshot:"), &dialog);
    auto* name = new QLineEdit(&dialog);
    prompt->setBuddy(name);
    auto* reasons = new QLabel(&dialog);
    reasons->setObjectName(QStringLiteral("refusal"));
    // The name is the user's text: shown as it is, never as markup.
    reasons->setTextFormat(Qt::PlainText);
    reasons->setWordWrap(true);
    reasons->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(prompt);
    layout->addWidget(name);
    layout->addWidget(reasons);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        // The attempt does the saving itself, so an empty answer means the snapshot exists already
        // and the dialog only has to close.
        const QString refused = attempt(name->text());
        if (refused.isEmpty()) {
            dialog.accept();
            return;
        }
        reasons->setText(refused);
        reasons->show();
        // A wrapped label's height depends on its width, which the dialog's minimum size does not follow:
        // the dialog is fitted again so that every line of the reasons shows above the buttons.
        dialog.adjustSize();
        name->setFocus();
    });
    dialog.exec();
}

// Index 0 gives Ctrl+1 and index 8 gives Ctrl+9, as Qt numbers its digit keys consecutively.
QKeySequence KeyOf(int index) {
    return QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + index));
}

// An empty path matches nothing, so no item is checked while there is no current snapshot. Paths
// are compared as absolute text without resolving links: two links to one file count as different.
bool SameFile(const QString& a, const QString& b) {
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

QString Reason(snapshot::NameRefusal refusal) {
    switch (refusal) {
    case snapshot::NameRefusal::Empty:
        return SnapshotsMenu::tr("The name is empty.");
    case snapshot::NameRefusal::Last:
        return SnapshotsMenu::tr("Last is the name of the desk's own snapshot.");
    case snapshot::NameRefusal::Separator:
        return SnapshotsMenu::tr("A name cannot contain / or \\.");
    case snapshot::NameRefusal::Parent:
        return SnapshotsMenu::tr("A name cannot contain \"..\".");
    case snapshot::NameRefusal::Hidden:
        return SnapshotsMenu::tr("A name cannot begin with a dot: the snapshot would be hidden.");
    case snapshot::NameRefusal::TooLong:
        return SnapshotsMenu::tr("The name is too long for a file.");
    }
    return QString();
}

} // namespace

SnapshotsMenu::SnapshotsMenu(TfrmMain& window, QAction* before)
    : QObject(&window), askName(AskWithDialog), window_(window) {
    setObjectName(QStringLiteral("snapshotsMenu"));
    menu_ = new QMenu(tr("&Snapshots"), &window);
    menu_->setObjectName(QStringLiteral("Snapshots1"));
    window.menuBar()->insertMenu(before, menu_);
    // The refill on opening keeps the check mark and the list in step with loads and files that
    // came since the last one.
    connect(menu_, &QMenu::aboutToShow, this, &SnapshotsMenu::Fill);
    // The keys belong to the window, not to the menu's items, which exist only while the menu is filled.
    for (int index = 0; index < kKeyedSnapshots; ++index) {
        QAction* key = new QAction(&window);
        key->setObjectName(QStringLiteral("SnapshotKey%1").arg(index + 1));
        key->setShortcut(KeyOf(index));
        connect(key, &QAction::triggered, this, [this, index] { LoadKeyed(index); });
        window.addAction(key);
        keys_[static_cast<std::size_t>(index)] = key;
    }
    Fill();
}

// The result is indexed by key, not by place in the list: element 0 belongs to Ctrl+1, and an
// empty name marks a key without a snapshot.
snapshot::SnapshotKeys SnapshotsMenu::Keys(const QStringList& listed) const {
    return snapshot::AssignSnapshotKeys(listed, window_.session().Settings());
}

void SnapshotsMenu::LoadKeyed(int index) {
    console::DeskSession& session = window_.session();
    if (session.Snapshots().WorkingDir().isEmpty()) {
        return;
    }
    const QStringList names = snapshot::ListedSnapshots(session.Snapshots().WorkingDir());
    // The key's index and the place in the list can differ: if Ctrl+3 belongs to the first listed
    // snapshot, index 2 finds its name here and indexOf turns that into place 0 for LoadListed.
    const QString name = Keys(names)[static_cast<std::size_t>(index)];
    if (!name.isEmpty()) {
        session.Snapshots().LoadListed(static_cast<int>(names.indexOf(name)));
    }
}

void SnapshotsMenu::Fill() {
    // Clearing also deletes the old items, which the menu owns, and their connections with them.
    menu_->clear();
    // Before the settings are read there is no working folder yet, and so nothing to list.
    const console::DeskSession& session = window_.session();
    const QStringList names = session.Snapshots().WorkingDir().isEmpty()
                                  ? QStringList()
                                  : snapshot::ListedSnapshots(session.Snapshots().WorkingDir());
    const snapshot::SnapshotKeys keys = names.isEmpty() ? snapshot::SnapshotKeys() : Keys(names);
    for (int place = 0; place < names.size(); ++place) {
        QString caption = names[place];
        // A single ampersand would mark a mnemonic and vanish from the caption, so "Drums & Bass"
        // becomes "Drums && Bass". Only the caption is changed; the key is looked up by the plain
        // name.
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The key is shown beside the item; the window's own action carries it.
        const auto key = std::find(keys.begin(), keys.end(), names[place]);
        if (key != keys.end()) {
            // Qt shows the text after a tab in the menu's shortcut column. A name found at
            // position 1 of the keys gets the text for Ctrl+2.
            caption += QLatin1Char('\t') +
                       KeyOf(static_cast<int>(key - keys.begin())).toString(QKeySequence::NativeText);
        }
        QAction* item = menu_->addAction(caption);
        item->setCheckable(true);
        // A click toggles the mark of a checkable item by itself, even if the load fails; the next
        // opening computes it afresh from the current snapshot.
        item->setChecked(SameFile(snapshot::SnapshotPath(session.Snapshots().WorkingDir(), names[place]),
                                  session.Snapshots().SnapshotFileName()));
        connect(item, &QAction::triggered, this,
                [this, place] { window_.session().Snapshots().LoadListed(place); });
    }
    if (names.isEmpty()) {
        menu_->addAction(tr("(No snapshots in the working folder)"))->setEnabled(false);
    }
    menu_->addSeparator();
    QAction* saveAsNew = menu_->addAction(tr("Save as &New Snapshot..."));
    saveAsNew->setObjectName(QStringLiteral("SaveAsNewSnapshot1"));
    connect(saveAsNew, &QAction::triggered, this, &SnapshotsMenu::SaveAsNew);
}

// Accepts a name typed with the suffix in either case and removes it once. The size of the suffix
// array counts its closing null, hence the minus one: for a four-letter suffix, sizeof is 5 and 4
// characters go.
QString SnapshotsMenu::TryName(QString name) {
    if (name.endsWith(QLatin1String(snapshot::kSnapshotSuffix), Qt::CaseInsensitive)) {
        name.chop(static_cast<qsizetype>(sizeof(snapshot::kSnapshotSuffix) - 1));
    }
    QStringList reasons;
    for (const snapshot::NameRefusal refusal : snapshot::NewSnapshotNameRefusals(name)) {
        reasons.append(Reason(refusal));
    }
    const QString path = snapshot::SnapshotPath(window_.session().Snapshots().WorkingDir(), name);
    // The file system is asked only about a name that passed the rules, since a refused one could
    // lead outside the folder. An existing file is a refusal here, not a question about
    // overwriting.
    if (reasons.isEmpty() && QFileInfo::exists(path)) {
        reasons.append(tr("There is a snapshot named \"%1\" already.").arg(name));
    }
    // The save is the last condition, so it runs only when no reason was found. On success the new
    // file becomes the current snapshot, which a later Save writes again.
    if (reasons.isEmpty() && !window_.session().Snapshots().SaveSnapshotAsCurrent(path)) {
        // This text describes the latest save, so it has to be fetched before another one starts.
        reasons.append(window_.session().Snapshots().SaveFailureText());
    }
    return reasons.join(QLatin1Char('\n'));
}

void SnapshotsMenu::SaveAsNew() {
    window_.RunBox([this] { askName(&window_, [this](const QString& name) { return TryName(name); }); });
}

} // namespace console
