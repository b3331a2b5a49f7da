#pragma once

#include "console/Helper.h"
#include "console/StartFlags.h"
#include "console/StripView.h"
#include "desk/Desk.h"
#include "desk/History.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Platform.h"
#include "shell/FramePlacer.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QSocketNotifier;
class QTimer;
class FormPlacement;
class TfrmAbout;

namespace console {
class SnapshotsMenu;
class SurfaceLink;
class SurfaceLearn;
} // namespace console

namespace snapshot {
class RestSave;
} // namespace snapshot

namespace shell {
class DeskTray;
} // namespace shell

namespace widgets {
class NameEdit;
class LevelReadout;
} // namespace widgets

// The console window: eight channel strips laid out like a small hardware desk, built from the strip table.
// The desk's state and rules are the desk model's; every handler hands a control's event to it, and the
// controls show each change of the state, whatever caused it.
class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(platform::Platform& platform, StartFlags flags = {}, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Start-up and lifecycle.
    void FormCreate();
    void FormActivate();
    void FormClose();
    void hideTimerTimer();
    void Exit1Click();
    bool activated() const { return activated_; }
    // The desk is told to end from outside (an end signal, the session manager). Every open box, dialog,
    // menu and the rename field closes first; once the boxes' own event loops have returned, the close
    // sequence runs once, from the main loop. From here on the desk asks and tells nothing in a box: nobody
    // may be there to answer, so what it would show goes to standard error instead.
    void EndRequested();
    // The first show restores the window's place (the placement store) before the window is mapped.
    void setVisible(bool visible) override;

    // Hiding, tray icon and About box.
    void FormKeyPress(QChar& key);
    void trayIconDblClick();
    void AboutOrvalo1Click();

    // The handlers of the strips' controls. Each strip's view hands its controls' events here naming the
    // strip (the sender is the control of that family on that strip), and a record control's by the code
    // of its record source; each handler hands on to the view or the desk.

    // Level and pan.
    void UpdateVolume(desk::Strip sender);
    void UpdatePan(desk::Strip sender);
    void volSliderChange(desk::Strip sender);
    void volDoubleClick(desk::Strip sender);
    void volMouseDown(desk::Strip sender, Qt::MouseButton button);
    void volMouseMove(desk::Strip sender);
    void volMouseUp(desk::Strip sender, Qt::MouseButton button);
    void panDoubleClick(desk::Strip sender);
    void panMouseDown(desk::Strip sender, Qt::MouseButton button);
    void panMouseMove(desk::Strip sender);
    void panMouseUp(desk::Strip sender, Qt::MouseButton button);
    // Shows the strip's level in dB beside a fader the user is moving (drag, slot press, key or wheel).
    void ShowLevelReadout(desk::Strip sender);

    // Mute, solo and input routing.
    void muteOn(desk::Strip sender);
    void muteOff(desk::Strip sender);
    void soloOn(desk::Strip sender);
    void soloOff(desk::Strip sender);
    void inMuteOn();
    void inMuteOff();
    void micBoostOn();
    void micBoostOff();
    // A record switch's or mix button's press, by the record-select code of the control.
    void recordMouseDown(int source);
    // A record switch toggled by Space (or by the left press that precedes its mouseDown): selects it as
    // the record source, so no record switch ever shows on without being the source.
    void recordKeyToggle(int source);
    void loopbackClick();
    void micSelectClick();
    void threeDeeClick();
    void ForceSwitch(desk::Strip strip, bool state);
    void SelectRecordSource(int source);
    // The record switch or mix button that shows the record source a snapshot's number selects.
    QWidget* RecordControlFor(int source) const;
    bool ConfirmRecordSource(int source);
    void SetLoopback(bool on);
    void SetMicInput(int mic2);
    void Set3DMode(int level);

    // Following the card: changes made by other programs (or echoed back by the card) are shown on the
    // desk without asking and without writing the card.
    void WatchCard();   // after the activation's restore: wakes on the card's change descriptor
    void UnwatchCard(); // before the channel closes
    void cardChanged();

    // Control surfaces: the ports are open while the desk runs, except in a run that only sets the card.
    void OpenSurface();
    void CloseSurface();
    console::SurfaceLink* surfaceLink() const { return surfaceLink_.get(); }

    // Channel labels.
    void textEditDblClick(desk::Strip sender);
    void nameEditKeyPress(QChar& key);
    void nameEditExit();
    // Names the strip; an empty text takes the rename field's, no strip the one last double-clicked.
    void SetChannelLabel(const QString& text, std::optional<desk::Strip> strip = std::nullopt);
    // The strip whose label was last double-clicked for a rename, if any.
    std::optional<desk::Strip> EditedStrip() const { return editedStrip_; }

    // Snapshots and settings. A null path is "no file".
    bool SaveSnapshot(const QString& pFilename);
    bool LoadSnapshot(const QString& pFilename);
    void ReadSettings();
    void WriteSettings();
    void StartupRestore(); // Last.ovs, else Default.ovs, else the warning box
    void ExitSave();       // Last.ovs, with the warning box when it fails
    // The session is ending: Last.ovs and the settings as at a close, without a box, the desk still running
    // (the user may yet cancel the logout).
    void SessionEndSave();
    void LoadDefaults1Click();
    void OpenSnapshot1Click();
    void SaveSnapshot1Click();
    void SaveSnapShotAs1Click();
    // Load or save a file and make it the current snapshot, as Open and Save As do after their dialogs.
    bool OpenSnapshotFile(const QString& path);
    bool SaveSnapshotAsCurrent(const QString& path);
    // A warning box of the window with an OK button.
    void ShowBox(const QString& text);
    // Runs a box or dialog of the desk's own, whose event loop runs on the stack under the caller: a close
    // meanwhile waits until it has returned. False, without running it, while the desk is closing, and when
    // the desk began to close while it was open: the caller then does nothing more.
    bool RunBox(const std::function<void()>& box);
    // Hides the desk as HIDE does: into the notification area, or minimised where there is none.
    void HideDesk();

    // The view of each strip, which has its controls and those of the features its panel carries.
    console::StripView& View(desk::Strip strip) const { return *views_[strip]; }

    // The desk's state and rules, which the controls show.
    desk::Desk& Desk() { return desk_; }
    const desk::Desk& Desk() const { return desk_; }
    // The desk's changes since the activation, for the Edit menu's undo and redo.
    desk::History& History() { return history_; }

    QMenu* File1;
    QAction* LoadDefaults1;
    QAction* OpenSnapshot1;
    QAction* SaveSnapshot1;
    QAction* SaveSnapShotAs1;
    QAction* Exit1;
    console::SnapshotsMenu* snapshotsMenu;
    QMenu* Hellp1;
    QAction* AboutOrvalo1;

    QTimer* hideTimer;
    shell::DeskTray* deskTray; // the item or icon the hidden desk waits in, and what it does with the desk
    FormPlacement* frmPlacement;
    TfrmAbout* frmAbout = nullptr; // made at its first opening; the About box lives as long as the window

    QString IniFileName;
    QString SnapshotFileName;
    QString WorkingDir;

signals:
    // The desk's state changed, whoever changed it (the user, a snapshot, a control surface, the card); the
    // controls show the change already.
    void deskChanged();
    // The activation sequence has ended with the card open and the last desk restored.
    void activationDone();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Every box and dialog the desk opens runs an event loop of its own on the stack, under the handler
    // that opened it; the window must outlive both. While one is open a close waits, and it runs once the
    // last one has returned.
    class OpenBox;
    platform::MessageBox::Answer ShowBox(const QString& text, const QString& caption,
                                         platform::MessageBox::Buttons buttons);
    QString ChooseSnapshot(QString (platform::FileDialogs::*dialog)(QWidget*,
                                                                    const platform::FileDialogSetup&),
                           const platform::FileDialogSetup& setup);
    // A close is waiting or the desk is told to end: nothing new may open.
    bool Ending() const { return ending_ || closeWaiting_; }
    void CloseOpenParts();
    void DropRename();

    void BuildLayout();
    void BuildMenu();
    void ConnectHandlers();
    // Every record control shows the desk's record source again, also one the user toggled off that stays
    // the source.
    void ShowRecordSource();

    platform::Platform& platform_;
    const StartFlags startFlags_;
    desk::Desk desk_;
    desk::History history_{desk_};
    Helper::DragState drag_; // the one drag under way: the pressed control grabs the mouse
    std::array<console::StripView*, desk::StripCount> views_{}; // children of the desk area
    widgets::NameEdit* nameEdit = nullptr;
    widgets::LevelReadout* levelReadout = nullptr;
    std::optional<desk::Strip> editedStrip_;
    // Where the frame was when the window hid, to bring it back there from the tray: a window manager lets
    // go of a hidden window and may map it again anywhere around its old frame.
    QPoint hiddenFrameCorner_;
    shell::FramePlacer trayReturn_{this};
    bool activated_ = false;
    bool closed_ = false;
    bool ending_ = false;       // told to end from outside
    bool closeWaiting_ = false; // a close came while a box was open and waits for it to return
    int openBoxes_ = 0;
    bool channelOpened_ = false; // the activation opened the driver channel; else no exit save
    // Keeps Last.ovs current from the activation to the close.
    snapshot::RestSave* restSave_ = nullptr;
    // The record switch whose left-press toggle already selected the source, by its code; the mouseDown
    // of the same press then has nothing left to do.
    int recordSelectedByToggle_ = desk::NoSource;
    QSocketNotifier* cardNotifier_ = nullptr; // null while the desk does not follow the card
    std::unique_ptr<console::SurfaceLink> surfaceLink_;
    std::unique_ptr<console::SurfaceLearn> surfaceLearn_; // goes before the link it learns through
};
