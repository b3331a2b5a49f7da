#pragma once

#include "codec/Ac97.h"
#include "console/DeskSession.h"
#include "console/Helper.h"
#include "console/StartFlags.h"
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
class FormPlacement;
class TfrmAbout;

namespace console {
class SnapshotsMenu;
} // namespace console

namespace widgets {
class Fader;
class Knob;
class Switch;
class TextButton;
class StripLabel;
class Panel;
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

    // The run of the desk: the card, the snapshot and settings files, the control surface and the tray.
    console::DeskSession& Session() { return *session_; }
    const console::DeskSession& Session() const { return *session_; }

    // Start-up and lifecycle.
    void FormCreate();
    void FormActivate();
    void FormClose();
    void hideTimerTimer();
    void Exit1Click();
    bool activated() const { return session_->activated(); }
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

    // Level and pan.
    void UpdateVolume(widgets::Fader* fader);
    void UpdatePan(widgets::Knob* knob);
    void volSliderChange(widgets::Fader* sender);
    void volDoubleClick(widgets::Fader* sender);
    void volMouseDown(widgets::Fader* sender, Qt::MouseButton button);
    void volMouseMove(widgets::Fader* sender);
    void volMouseUp(widgets::Fader* sender, Qt::MouseButton button);
    void panDoubleClick(widgets::Knob* sender);
    void panMouseDown(widgets::Knob* sender, Qt::MouseButton button);
    void panMouseMove(widgets::Knob* sender);
    void panMouseUp(widgets::Knob* sender, Qt::MouseButton button);
    // Shows the strip's level in dB beside a fader the user is moving (drag, slot press, key or wheel).
    void ShowLevelReadout(widgets::Fader* fader);
    // The strip's level in dB as a person reads it, e.g. "-4.5 dB".
    QString LevelText(desk::Strip strip) const;

    // Mute, solo and input routing.
    void muteOn(widgets::Switch* sender);
    void muteOff(widgets::Switch* sender);
    void soloOn(widgets::Switch* sender);
    void soloOff(widgets::Switch* sender);
    void inMuteOn();
    void inMuteOff();
    void micBoostOn();
    void micBoostOff();
    void recordMouseDown(QWidget* sender);
    // A record switch toggled by Space (or by the left press that precedes its mouseDown): selects it as
    // the record source, so no record switch ever shows on without being the source.
    void recordKeyToggle(widgets::Switch* sender);
    void loopbackClick();
    void micSelectClick();
    void threeDeeClick();
    void ForceSwitch(widgets::Switch* sw, bool state);
    void SelectRecordSource(QWidget* control);
    QWidget* RecordControlFor(int source) const;
    bool ConfirmRecordSource(QWidget* control);
    void SetLoopback(bool on);
    void SetMicInput(int mic2);
    void Set3DMode(int level);

    // Channel labels.
    void textEditDblClick(widgets::StripLabel* sender);
    void nameEditKeyPress(QChar& key);
    void nameEditExit();
    void SetChannelLabel(const QString& text, widgets::StripLabel* label);

    // The File menu, handed to the session.
    void LoadDefaults1Click();
    void OpenSnapshot1Click();
    void SaveSnapshot1Click();
    void SaveSnapShotAs1Click();
    // A warning box of the window with an OK button.
    void ShowBox(const QString& text);
    // Runs a box or dialog of the desk's own, whose event loop runs on the stack under the caller: a close
    // meanwhile waits until it has returned. False, without running it, while the desk is closing, and when
    // the desk began to close while it was open: the caller then does nothing more.
    bool RunBox(const std::function<void()>& box) override;
    // Hides the desk as HIDE does: into the notification area, or minimised where there is none.
    void HideDesk() override;

    // Each strip's controls; a control the strip does not have is null.
    struct StripControls {
        widgets::Panel* panel = nullptr;
        widgets::StripLabel* label = nullptr;
        widgets::Knob* knob = nullptr;
        widgets::Fader* fader = nullptr;
        widgets::Switch* mute = nullptr;
        widgets::Switch* solo = nullptr;
        widgets::Switch* record = nullptr;
    };
    const StripControls& Controls(desk::Strip strip) const { return strips_[strip]; }

    // The knob or fader drag under way, if any.
    const Helper::DragState& Drag() const { return drag_; }

    // The desk's state and rules, which the controls show.
    // The card's codec: the one this window opens, initialises and closes, and its desk writes.
    Ac97& Codec() { return codec_; }
    desk::Desk& Desk() { return desk_; }
    const desk::Desk& Desk() const { return desk_; }
    // The desk's changes since the activation, for the Edit menu's undo and redo.
    desk::History& History() { return history_; }

    // The text button of a feature; null for the mic boost, which is the switch micBoost.
    widgets::TextButton* FeatureButton(desk::Feature feature) const {
        return featureButtons_[static_cast<std::size_t>(feature)];
    }
    widgets::Switch* micBoost;
    widgets::NameEdit* nameEdit;
    widgets::LevelReadout* levelReadout;

    TfrmAbout* frmAbout = nullptr; // made at its first opening; the About box lives as long as the window
    widgets::StripLabel* EditedLabel = nullptr;

signals:
    // The desk's state changed, whoever changed it (the user, a snapshot, a control surface, the card); the
    // controls show the change already.
    void deskChanged();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private slots:
    // The menu items, each handed to the session or the window's own handler.
    void loadDefaultSnapshot();
    void openSnapshot();
    void saveSnapshot();
    void saveSnapshotAs();
    void exitDesk();
    void aboutOrvalo();

private:
    // Every box and dialog the desk opens runs an event loop of its own on the stack, under the handler
    // that opened it; the window must outlive both. While one is open a close waits, and it runs once the
    // last one has returned.
    class OpenBox;
    // What the session shows and asks through the window.
    platform::MessageBox::Answer ShowBox(const QString& text, const QString& caption,
                                         platform::MessageBox::Buttons buttons) override;
    QString ChooseSnapshot(Dialog dialog, const platform::FileDialogSetup& setup) override;
    // A close is waiting or the desk is told to end: nothing new may open.
    bool Ending() const override { return ending_ || closeWaiting_; }
    void ShowSnapshotFile(const QString& path) override;
    void ShowSaved() override;
    void CloseDesk() override;
    void ShowRunning(bool running) override;
    std::vector<console::SurfaceControl> SurfaceTable() override;
    void CloseOpenParts();
    void DropRename();

    void BuildLayout();
    void BuildMenu();
    void ConnectHandlers();
    void ConnectStrip(desk::Strip strip);
    // The controls show the desk's state; their own events are held back meanwhile, so that showing never
    // writes.
    void ShowStrip(desk::Strip strip, desk::Function function);
    void ShowFeature(desk::Feature feature);
    void ShowRecordSource();
    // The strip a control of the given role belongs to, if any.
    template <typename Control>
    std::optional<desk::Strip> StripOf(Control* StripControls::*role, const Control* control) const {
        for (const desk::StripRow& row : desk::Strips) {
            if (strips_[row.strip].*role == control) {
                return row.strip;
            }
        }
        return std::nullopt;
    }
    // The record-select code of a record switch or mix button, else NoSource.
    int SourceOf(const QWidget* control) const;
    void HoldControl(desk::Strip strip, Qt::MouseButton button);
    void ReleaseControl(Qt::MouseButton button);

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

    platform::Platform& platform_;
    const StartFlags startFlags_;
    Ac97 codec_;
    desk::Desk desk_{codec_};
    desk::History history_{desk_};
    std::array<StripControls, desk::StripCount> strips_;
    std::array<widgets::TextButton*, desk::FeatureCount> featureButtons_{};
    // Made once the controls are, which the tray follows, and before the menus, which show its files. Goes
    // before the controls: the surface's learning lets go of them.
    std::unique_ptr<console::DeskSession> session_;
    Helper::DragState drag_; // the one drag under way: the pressed control grabs the mouse
    // Where the frame was when the window hid, to bring it back there from the tray: a window manager lets
    // go of a hidden window and may map it again anywhere around its old frame.
    QPoint hiddenFrameCorner_;
    shell::FramePlacer trayReturn_{this};
    bool closed_ = false;
    bool ending_ = false;       // told to end from outside
    bool closeWaiting_ = false; // a close came while a box was open and waits for it to return
    int openBoxes_ = 0;
    // The record switch whose left-press toggle already selected the source; the mouseDown of the same
    // press then has nothing left to do.
    widgets::Switch* recordSelectedByToggle_ = nullptr;
};
