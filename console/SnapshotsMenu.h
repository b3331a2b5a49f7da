#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class TfrmMain;

// The Snapshots menu: the snapshots of the working folder, one click or Ctrl+1..Ctrl+9 away, the current
// one checked, and "Save as New Snapshot..." into that folder by name. The folder is read again each time
// the menu opens and each time a key is pressed, so files added or removed meanwhile count.
namespace console {

class SnapshotsMenu : public QObject {
    Q_OBJECT

public:
    // Adds the menu to the window's menu bar before `before` (the Help menu).
    SnapshotsMenu(TfrmMain& window, QAction* before);

    QMenu* menu() const { return menu_; }

    void SaveAsNew();

    // Asks for the new snapshot's name; nullopt when the user cancels. A line-edit dialog unless a test
    // answers instead.
    std::function<std::optional<QString>(QWidget* parent)> askName;

    static constexpr int kKeyedSnapshots = 9;

private:
    void Fill();

    TfrmMain& window_;
    QMenu* menu_;
    std::array<QAction*, kKeyedSnapshots> keys_{};
};

} // namespace console
