#pragma once

#include "codec/Ac97.h"
#include "console/CardRun.h"
#include "console/ClientLinks.h"
#include "console/SnapshotFiles.h"
#include "console/StartFlags.h"
#include "desk/ControlChanges.h"
#include "desk/Controls.h"
#include "desk/Desk.h"
#include "desk/History.h"
#include "platform/Settings.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/MessageBox.h"
#include "shell/DeskTray.h"

#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QWidget;
class QTimer;

namespace platform {
struct Platform;
}

namespace snapshot {
class RestSave;
}

namespace console {

// What the session needs from whatever shows the desk: its boxes and dialogs, the title that names the
// current snapshot, hiding and closing. Every box goes through here, so that an end arriving while one is
// open waits for it and nothing carries on into a desk that has closed.
class DeskView {
public:
    enum class Dialog { Open, Save };

    // A box with the given buttons. While the desk ends it goes to standard error instead and answers as
    // the button that changes nothing.
    virtual platform::MessageBox::Answer ShowBox(const QString& text, const QString& caption,
                                                 platform::MessageBox::Buttons buttons) = 0;
    // A file dialog; an empty path when cancelled or when the desk began to end meanwhile.
    virtual QString ChooseSnapshot(Dialog dialog, const platform::FileDialogSetup& setup) = 0;
    // Runs something that may open a box of its own (the codec's). False, without running it, while the
    // desk is ending, and when the desk began to end while it ran: the caller then does nothing more.
    virtual bool RunBox(const std::function<void()>& box) = 0;
    // A close is waiting or the desk is told to end.
    virtual bool Ending() const = 0;
    // The current snapshot changed (a null path: none); the desk holds it as it is.
    virtual void ShowSnapshotFile(const QString& path) = 0;
    // The current snapshot was saved again.
    virtual void ShowSaved() = 0;
    // Whether the desk differs from the current snapshot as last loaded or saved.
    virtual void ShowModified(bool modified) = 0;
    virtual void HideDesk() = 0;
    virtual void CloseDesk() = 0;
    // The desk runs (activated) or no longer does (closing).
    virtual void ShowRunning(bool running) = 0;
    // The feedback question, where choosing `source` as the record source needs it (a mix while neither
    // mix is the source); false when the user declines.
    virtual bool ConfirmRecordSource(int source) = 0;
    // The widget that shows a control, which a right-click on the desk learns for a control surface; null
    // where the view shows none.
    virtual QWidget* ControlWidget(const desk::Control& control) const = 0;

    // A warning box with OK under the program's caption.
    void Warn(const QString& text);

protected:
    ~DeskView() = default;
};

// A run of the desk: the card's codec and the desk over it with its history, and the parts that each do
// one job over them (the card's run, the snapshot files, the settings, the clients' links, the tray),
// bound together by the start-up and close sequences and by the change of card. It holds no widget: the
// view shows its desk and what it reports, and asks what it needs.
class DeskSession : public QObject {
    Q_OBJECT

public:
    DeskSession(DeskView& view, platform::Platform& platform, StartFlags flags, QObject* parent = nullptr);
    ~DeskSession() override;

    // The card's codec, which this session opens, initialises and closes, and which its desk writes.
    Ac97& Codec() { return codec_; }
    // The desk's state and rules, which the view shows.
    desk::Desk& Desk() { return desk_; }
    const desk::Desk& Desk() const { return desk_; }
    // The desk's changes since the activation, for undo and redo.
    desk::History& History() { return history_; }

    // The desk's controls for the clients beside the window (scripts, the session bus, a control surface,
    // a remote): the table is desk::Controls(); its changes are reported here, whoever made them.
    const desk::ControlChanges& ControlChanges() const { return controlChanges_; }
    // Sets a control as a hand on the desk does, after the question the desk asks first (choosing a mix as
    // the record source), which the view shows. False, changing nothing, for a value the control does not
    // accept (desk::Control::Accepts); true also when the user declined the question.
    bool SetControlByHand(const desk::Control& control, int value);

    // Before the first show, once the view has made the controls the tray follows: the tray, the settings
    // file and the working folder it holds.
    void Create(const shell::DeskTray::Desk& tray);
    // Once the window is first on screen: opens and initialises the card, restores the last desk and
    // follows the card; then the save at rest, the surface and the hide timer. Once per run, and never
    // once the desk is closing.
    void Activate();
    bool activated() const { return activated_; }
    // The close sequence: the surface closes, Last.ovs is saved from a card that was opened, the card
    // closes and the settings are written.
    void Close();
    // The second after the activation of a HIDE or EXIT start has passed.
    void HideTimerTimer();
    QTimer* HideTimer() const { return hideTimer_; }
    // Null before Create.
    shell::DeskTray* Tray() const { return tray_; }

    // The card's run: opening it (or the emulated card in its stead) and following it.
    CardRun& Card() { return card_; }
    const CardRun& Card() const { return card_; }
    // Reopens the desk on `device`: the desk as it is is saved to Last.ovs from the card it leaves and put
    // back into the card it comes to. False, with the desk back on the card it was on, when it cannot be
    // opened.
    bool UseCard(const std::string& device);

    // The control surface's and OSC's links, open while the desk runs.
    ClientLinks& Clients() { return clients_; }

    // The snapshot files and the current snapshot.
    SnapshotFiles& Snapshots() { return snapshots_; }
    const SnapshotFiles& Snapshots() const { return snapshots_; }
    // The session is ending: Last.ovs and the settings as at a close, without a box, the desk still running
    // (the user may yet cancel the logout).
    void SessionEndSave();

    // Settings: the one settings object of the run, over Orvalo.INI in the program folder from the window's
    // creation on.
    platform::Settings& Settings() { return settings_; }
    QString IniFileName() const;
    void SetIniFileName(const QString& path);

signals:
    // The activation sequence has ended with the card open and the last desk restored.
    void activationDone();

private:
    void KeepLastSnapshotCurrent();
    void DeskChanged();

    // Before everything that writes or watches them, so that they go last.
    Ac97 codec_;
    desk::Desk desk_{codec_};
    desk::History history_{desk_};
    desk::ControlChanges controlChanges_{desk_};
    DeskView& view_;
    const StartFlags startFlags_;
    CardRun card_;
    QTimer* hideTimer_;
    shell::DeskTray* tray_ = nullptr;
    platform::Settings settings_{std::string()};
    SnapshotFiles snapshots_;
    bool activated_ = false;
    bool closed_ = false;
    // Keeps Last.ovs current from the activation to the close.
    snapshot::RestSave* restSave_ = nullptr;
    // Last, so that the clients go before everything they reach.
    ClientLinks clients_;
};

} // namespace console
