#pragma once

#include "console/DeskSession.h"
#include "console/StartFlags.h"
#include "console/StripView.h"
#include "desk/Desk.h"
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
class FormPlacement;
class TfrmAbout;

namespace console {
class SnapshotsMenu;
} // namespace console

namespace widgets {
class NameEdit;
class LevelReadout;
} // namespace widgets

// The console window: eight channel strips laid out like a small hardware desk, built from the strip table.
// The desk's state and rules are the desk model's; every handler hands a control's event to it, and the
// controls show each change of the state, whatever caused it. The run of the desk (the card, the files,
// the surface, the tray, start-up and close) is its session's; the window hands it the user's commands
// and shows what it reports.
class TfrmMain : public QMainWindow, private console::DeskView {
    Q_OBJECT

public:
    explicit TfrmMain(platform::Platform& platform, StartFlags flags = {}, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The run of the desk: the card's codec and the desk the window shows, with its history, the snapshot
    // and settings files, the control surface and the tray.
    console::DeskSession& session() { return *session_; }
    const console::DeskSession& session() const { return *session_; }

    // The desk is told to end from outside (an end signal, the session manager). Every open box, dialog,
    // menu and the rename field closes first; once the boxes' own event loops have returned, the close
    // sequence runs once, from the main loop. From here on the desk asks and tells nothing in a box: nobody
    // may be there to answer, so what it would show goes to standard error instead.
    void endRequested();
    // The first show restores the window's place (the placement store) before the window is mapped.
    void setVisible(bool visible) override;

    // The handlers of the strips' controls other than the faders and knobs, which are their views' own. Each
    // strip's view hands its controls' events here naming the strip (the sender is the control of that
    // family on that strip), and a record control's by the code of its record source; each handler hands
    // on to the desk.

    // Mute, solo and input routing.
    void muteOn(desk::Strip sender);
    void muteOff(desk::Strip sender);
    void soloOn(desk::Strip sender);
    void soloOff(desk::Strip sender);
    void inMuteOn();
    void inMuteOff();
    void micBoostOn();
    void micBoostOff();
    // A record switch's or mix button's press (any mouse button, Space, the bus's press), by the
    // record-select code of the control.
    void recordMouseDown(int source);
    void loopbackClick();
    void micSelectClick();
    void threeDeeClick();

    // Channel labels: a double-click on a strip's label opens the rename box over it.
    void textEditDblClick(desk::Strip sender);

    // Runs a box or dialog of the desk's own, whose event loop runs on the stack under the caller: a close
    // meanwhile waits until it has returned. False, without running it, while the desk is closing, and when
    // the desk began to close while it was open: the caller then does nothing more.
    bool RunBox(const std::function<void()>& box) override;
    // Hides the desk as HIDE does: into the notification area, or minimised where there is none.
    void HideDesk() override;

    // The view of each strip, which has its controls and those of the features its panel carries.
    console::StripView& view(desk::Strip strip) const { return *views_[strip]; }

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

    // Start-up and lifecycle.
    void FormCreate();
    void FormActivate();
    void FormClose();
    void hideTimerTimer();
    void Exit1Click();

    // Hiding, tray icon and About box.
    void trayIconDblClick();
    void AboutOrvalo1Click();

    // The File menu, handed to the session.
    void LoadDefaults1Click();
    void OpenSnapshot1Click();
    void SaveSnapshot1Click();
    void SaveSnapShotAs1Click();

    // The record source and the features the clicks change.
    bool ConfirmRecordSource(int source) override;
    void SelectRecordSource(int source);
    void SetLoopback(bool on);
    void SetMicInput(int mic2);
    void Set3DMode(int level);

    // The rename box: Enter takes the typed name, Escape drops it; either closes the box, and leaving it
    // takes the name as Enter does.
    void nameEditReturnPressed();
    void nameEditEscapePressed();
    void nameEditExit();
    // Names the strip; an empty text takes the rename field's, no strip the one last double-clicked.
    void SetChannelLabel(const QString& text, std::optional<desk::Strip> strip = std::nullopt);

    // What the session shows and asks through the window.
    platform::MessageBox::Answer ShowBox(const QString& text, const QString& caption,
                                         platform::MessageBox::Buttons buttons) override;
    QString ChooseSnapshot(Dialog dialog, const platform::FileDialogSetup& setup) override;
    // A close is waiting or the desk is told to end: nothing new may open.
    bool Ending() const override { return ending_ || closeWaiting_; }
    void ShowSnapshotFile(const QString& path) override;
    void ShowSaved() override;
    void ShowModified(bool modified) override;
    void CloseDesk() override;
    void ShowRunning(bool running) override;
    QWidget* ControlWidget(const desk::Control& control) const override;
    // Shows the strip's level in dB beside a fader the user is moving (drag, slot press, key or wheel).
    void showLevelReadout(desk::Strip strip);
    void closeOpenParts();
    void dropRename();

    void buildLayout();
    void buildMenu();
    void connectHandlers();

    QMenu* File1;
    QAction* LoadDefaults1;
    QAction* OpenSnapshot1;
    QAction* SaveSnapshot1;
    QAction* SaveSnapShotAs1;
    QAction* Exit1;
    console::SnapshotsMenu* snapshotsMenu;
    QMenu* Hellp1;
    QAction* AboutOrvalo1;
    FormPlacement* frmPlacement;

    TfrmAbout* frmAbout = nullptr; // made at its first opening; the About box lives as long as the window
    platform::Platform& platform_;
    const StartFlags startFlags_;
    // Made first: the controls show its desk, the menus its files. Goes before the controls: the surface's
    // learning lets go of them.
    std::unique_ptr<console::DeskSession> session_;
    desk::Desk& desk_;                                          // the session's, which the controls show
    std::array<console::StripView*, desk::StripCount> views_{}; // children of the desk area
    widgets::NameEdit* nameEdit = nullptr;
    widgets::LevelReadout* levelReadout = nullptr;
    std::optional<desk::Strip> editedStrip_;
    // Where the frame was when the window hid, to bring it back there from the tray: a window manager lets
    // go of a hidden window and may map it again anywhere around its old frame.
    QPoint hiddenFrameCorner_;
    shell::FramePlacer trayReturn_{this};
    bool closed_ = false;
    bool ending_ = false;       // told to end from outside
    bool closeWaiting_ = false; // a close came while a box was open and waits for it to return
    int openBoxes_ = 0;
};
