#pragma once

#include "desk/Desk.h"

#include <QObject>
#include <QString>
#include <functional>

class Ac97;

namespace desk {
class History;
}

namespace platform {
class Settings;
}

namespace console {

class DeskView;

// The desk's snapshot files: saving and loading them, the current snapshot that the title names and Save
// writes again, the working folder the dialogs open in and the Snapshots menu lists, and the start's
// restore and the close's save of Last.ovs. Every box goes through the view.
class SnapshotFiles : public QObject {
    Q_OBJECT

public:
    // `catchUpCard` takes up a change the card made that the desk has not been woken for yet, so that a
    // save holds what the card holds.
    SnapshotFiles(desk::Desk& desk, desk::History& history, Ac97& codec, DeskView& view,
                  platform::Settings& settings, std::function<void()> catchUpCard);

    // A null path is "no file".
    bool SaveSnapshot(const QString& pFilename);
    bool LoadSnapshot(const QString& pFilename);
    // Load or save a file and make it the current snapshot, as Open and Save As do after their dialogs;
    // a file loaded without a dialog that is the program's Default.ovs is loaded as Load Default Snapshot
    // loads it.
    bool OpenSnapshotFile(const QString& path);
    bool SaveSnapshotAsCurrent(const QString& path);
    // The box for the last save that failed: the link of another user's that it refused to write through,
    // or the plain failure.
    QString SaveFailureText() const;
    // Loads the snapshot listed at `place` of the working folder (0 first) as File > Open does; false,
    // after a box for a file that does not load, when there is none.
    bool LoadListed(int place);
    void StartupRestore(); // Last.ovs, else Default.ovs, else the warning box
    void ExitSave();       // Last.ovs, with the warning box when it fails
    // Last.ovs without a box, for an end that nobody may be there to answer.
    void QuietExitSave();

    // The File menu's commands.
    void LoadDefaults();
    void OpenSnapshot();
    void SaveCurrentSnapshot();
    void SaveSnapshotAs();

    // The working folder as the settings file holds it: read at the window's creation, written back at
    // the close.
    void ReadSettings();
    void WriteSettings();
    // The current snapshot; empty when there is none, and Save asks for a name.
    const QString& SnapshotFileName() const { return snapshotFileName_; }
    // Where the snapshot dialogs open and the Snapshots menu lists.
    const QString& WorkingDir() const { return workingDir_; }
    void SetWorkingDir(const QString& folder) { workingDir_ = folder; }

    // The desk finished an operation: the title's mark follows the desk as a whole, so an undo back to
    // the desk last loaded or saved clears it.
    void ShowModified();

private:
    void MakeCurrent(const QString& path);
    void ShowCurrent(const QString& path);
    bool OpenFile(const QString& path, bool chosenInDialog);

    desk::Desk& desk_;
    desk::History& history_;
    Ac97& codec_;
    DeskView& view_;
    platform::Settings& settings_;
    const std::function<void()> catchUpCard_;
    QString snapshotFileName_;
    desk::DeskState savedState_; // the desk as the current snapshot was last loaded or saved
    // The link of another user's that the last save refused; empty after any other save.
    QString foreignLink_;
    QString workingDir_;
};

} // namespace console
