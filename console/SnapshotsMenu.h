#pragma once

#include "snapshot/SnapshotShortcuts.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QWidget;
class TfrmMain;

// The Snapshots menu: the snapshots of the working folder, one click or Ctrl+1..Ctrl+9 away, the current
// one checked, and "Save as New Snapshot..." into that folder by name. The folder is read again each time
// the menu opens and each time a key is pressed, so files added or removed meanwhile count. A snapshot keeps
// its key once it has one (the settings file remembers it); a new one takes the next free key.
namespace console {

class SnapshotsMenu : public QObject {
    Q_OBJECT

public:
    // Adds the menu to the window's menu bar before `before` (the Help menu).
    SnapshotsMenu(TfrmMain& window, QAction* before);

    QMenu* menu() const { return menu_; }

    void SaveAsNew();

    // Why a name saves no new snapshot, one reason a line; empty when it was saved.
    using Attempt = std::function<QString(const QString& name)>;
    // Asks for the new snapshot's name until `attempt` takes one or the user cancels; a refusal keeps the
    // question open with the typed name and the reasons. A dialog unless a test answers instead.
    std::function<void(QWidget* parent, const Attempt& attempt)> askName;

    static constexpr int kKeyedSnapshots = snapshot::kKeyedSnapshots;

private:
    void Fill();
    // The keys' snapshots of the working folder as it is now.
    snapshot::SnapshotKeys Keys(const QStringList& listed) const;
    void LoadKeyed(int number);
    QString TryName(QString name);

    TfrmMain& window_;
    QMenu* menu_;
    std::array<QAction*, kKeyedSnapshots> keys_{};
};

} // namespace console
