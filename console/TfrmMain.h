#pragma once

#include "platform/gui/Platform.h"
#include "shell/FramePlacer.h"

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QSocketNotifier;
class QSystemTrayIcon;
class QTimer;
class FormPlacement;
class TfrmAbout;

namespace console {
class SurfaceLink;
class SurfaceLearn;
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

// The console window: eight channel strips laid out like a small hardware desk. Every handler turns a
// control's event into one mixer call of the codec layer; the controls hold the levels, pans and names.
class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(platform::Platform& platform, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Start-up and lifecycle.
    void FormCreate();
    void FormActivate();
    void FormClose();
    void hideTimerTimer();
    void Exit1Click();
    bool activated() const { return activated_; }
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
    void ApplySolo(widgets::Switch* soloSwitch);
    void ReleaseSolo();
    void SetLoopback(bool on);
    void SetMicInput(int mic2);
    void Set3DMode(int level);

    // Following the card: changes made by other programs (or echoed back by the card) are shown on the
    // desk without asking and without writing the card.
    void WatchCard();   // after the activation's restore: wakes on the card's change descriptor
    void UnwatchCard(); // before the channel closes
    void cardChanged();
    // Reads the registers the desk shows and shows every field that differs; writes nothing.
    void FollowCard();
    // The look of a record source, loopback, mic input or 3D mode, without the codec write.
    void ShowRecordSource(QWidget* control);
    void ShowLoopback(bool on);
    void ShowMicInput(int mic2);
    void Show3DMode(int level);

    // Control surfaces: the ports are open while the desk runs, except in a run that only sets the card.
    void OpenSurface();
    void CloseSurface();
    console::SurfaceLink* surfaceLink() const { return surfaceLink_.get(); }

    // Channel labels.
    void textEditDblClick(widgets::StripLabel* sender);
    void nameEditKeyPress(QChar& key);
    void nameEditExit();
    void SetChannelLabel(const QString& text, widgets::StripLabel* label);

    // Snapshots and settings. A null path is "no file".
    bool SaveSnapshot(const QString& pFilename);
    bool LoadSnapshot(const QString& pFilename);
    void ReadSettings();
    void WriteSettings();
    void StartupRestore(); // Last.ovs, else Default.ovs, else the warning box
    void ExitSave();       // Last.ovs, with the warning box when it fails
    void LoadDefaults1Click();
    void OpenSnapshot1Click();
    void SaveSnapshot1Click();
    void SaveSnapShotAs1Click();

    // Strip panels, left to right.
    widgets::Panel* LineConsole;
    widgets::Panel* cdConsole;
    widgets::Panel* auxConsole;
    widgets::Panel* videoConsole;
    widgets::Panel* micConsole;
    widgets::Panel* pcmConsole;
    widgets::Panel* inputConsole;
    widgets::Panel* masterConsole;

    widgets::StripLabel* LineName;
    widgets::StripLabel* cdLabel;
    widgets::StripLabel* auxLabel;
    widgets::StripLabel* videoLabel;
    widgets::StripLabel* micLabel;
    widgets::StripLabel* pcmLabel;
    widgets::StripLabel* inputLabel;
    widgets::StripLabel* masterLabel;

    widgets::Knob* linePan;
    widgets::Knob* cdPan;
    widgets::Knob* auxPan;
    widgets::Knob* videoPan;
    widgets::Knob* pcmPan;
    widgets::Knob* inputPan;
    widgets::Knob* masterPan;

    widgets::Fader* LineSlider;
    widgets::Fader* cdSlider;
    widgets::Fader* auxSlider;
    widgets::Fader* videoSlider;
    widgets::Fader* micSlider;
    widgets::Fader* pcmSlider;
    widgets::Fader* inputSlider;
    widgets::Fader* masterSlider;

    widgets::Switch* lineMute;
    widgets::Switch* cdMute;
    widgets::Switch* auxMute;
    widgets::Switch* videoMute;
    widgets::Switch* micMute;
    widgets::Switch* pcmMute;
    widgets::Switch* inputMute;
    widgets::Switch* masterMute;

    widgets::Switch* lineSolo;
    widgets::Switch* cdSolo;
    widgets::Switch* auxSolo;
    widgets::Switch* videoSolo;
    widgets::Switch* micSolo;
    widgets::Switch* pcmSolo;

    widgets::Switch* lineRecord;
    widgets::Switch* cdRecord;
    widgets::Switch* auxRecord;
    widgets::Switch* videoRecord;
    widgets::Switch* micRecord;

    widgets::TextButton* micSelect;
    widgets::Switch* micBoost;
    widgets::TextButton* loopback;
    widgets::TextButton* stereoRecord;
    widgets::TextButton* monoRecord;
    widgets::TextButton* threeDee;
    widgets::NameEdit* nameEdit;
    widgets::LevelReadout* levelReadout;

    QMenu* File1;
    QAction* LoadDefaults1;
    QAction* OpenSnapshot1;
    QAction* SaveSnapshot1;
    QAction* SaveSnapShotAs1;
    QAction* Exit1;
    QMenu* Hellp1;
    QAction* AboutOrvalo1;

    QTimer* hideTimer;
    QSystemTrayIcon* trayIcon;
    FormPlacement* frmPlacement;
    TfrmAbout* frmAbout = nullptr; // made at its first opening; the About box lives as long as the window

    QString IniFileName;
    QString SnapshotFileName;
    QString WorkingDir;
    widgets::StripLabel* EditedLabel = nullptr;
    bool SoloUpdating = false;

signals:
    // A level, pan or feature may have changed on the desk, for whatever reason: the user, a snapshot, the
    // card. Switches report their own changes.
    void controlsChanged();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void BuildLayout();
    void BuildMenu();
    void ConnectHandlers();

    platform::Platform& platform_;
    // Where the frame was when the window hid, to bring it back there from the tray: a window manager lets
    // go of a hidden window and may map it again anywhere around its old frame.
    QPoint hiddenFrameCorner_;
    shell::FramePlacer trayReturn_{this};
    bool activated_ = false;
    bool closed_ = false;
    bool channelOpened_ = false;   // the activation opened the driver channel; else no exit save
    bool recordSelecting_ = false; // SelectRecordSource is setting the record switches itself
    // The record switch whose left-press toggle already selected the source; the mouseDown of the same
    // press then has nothing left to do.
    widgets::Switch* recordSelectedByToggle_ = nullptr;
    QSocketNotifier* cardNotifier_ = nullptr; // null while the desk does not follow the card
    // The fader or knob under a held left button: a change from the card does not move it under the
    // pointer, and is looked at again when the button is released.
    QWidget* heldControl_ = nullptr;
    bool followDeferred_ = false;
    void HoldControl(QWidget* control, Qt::MouseButton button);
    void ReleaseControl(Qt::MouseButton button);
    void FollowRecordSource(int source);
    void FollowFeatures(std::uint16_t flags, int depth, std::uint16_t seenFlags, int seenDepth);
    // The card's fields as the desk last saw them, empty before the first look. Only a field that changed
    // since is shown: a write the card did not take (a failing card) leaves the control where it was put.
    std::vector<int> seenCard_;
    std::unique_ptr<console::SurfaceLink> surfaceLink_;
    std::unique_ptr<console::SurfaceLearn> surfaceLearn_; // goes before the link it learns through
};
