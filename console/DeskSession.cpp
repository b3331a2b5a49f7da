#include "console/DeskSession.h"

#include "driver/choice/CardChoice.h"
#include "platform/ReadyReport.h"
#include "snapshot/ProgramFiles.h"
#include "snapshot/RestSave.h"
#include "snapshot/SnapshotKeys.h"

#include <QTemporaryDir>
#include <QTimer>
#include <utility>

namespace console {

void DeskView::Warn(const QString& text) {
    ShowBox(text, snapshot::kBoxCaption, platform::MessageBox::Buttons::Ok);
}

DeskSession::DeskSession(DeskView& view, platform::Platform& platform, StartFlags flags, QObject* parent)
    : QObject(parent), view_(view), startFlags_(flags), card_(codec_, desk_, flags.exitAfterStart),
      snapshots_(desk_, history_, codec_, view, settings_, [this] { card_.CatchUp(); }),
      clients_(*this, view, platform,
               [this] { return activated_ && !closed_ && !startFlags_.exitAfterStart; }) {
    setObjectName(QStringLiteral("deskSession"));
    hideTimer_ = new QTimer(this);
    hideTimer_->setObjectName(QStringLiteral("hideTimer"));
    hideTimer_->setSingleShot(true);
    hideTimer_->setInterval(1000);
}

DeskSession::~DeskSession() {
    // The children that watch the card or the desk go before the codec and the desk they watch, which are
    // members and would go first.
    card_.UnwatchCard();
    delete std::exchange(restSave_, nullptr);
}

void DeskSession::Create(const shell::DeskTray::Desk& tray) {
    // The item or icon waits in the notification area from the window's first show to its destruction,
    // shown or hidden; a notification area that appears later still receives it.
    tray_ = new shell::DeskTray(tray, this);
    tray_->setObjectName(QStringLiteral("deskTray"));
    // Made here, after the view's own: the tray reads Line Out's controls, which show the change by then.
    connect(&desk_, &desk::Desk::stripChanged, this, &DeskSession::DeskChanged);
    connect(&desk_, &desk::Desk::featureChanged, this, &DeskSession::DeskChanged);
    // The title's mark follows the desk as a whole: an undo back to the desk last loaded or saved clears it.
    connect(&desk_, &desk::Desk::operationEnded, this, [this] { snapshots_.ShowModified(); });
    settings_.SetPath(platform::Settings::ProgramSettingsFile());
    snapshots_.ReadSettings();
}

void DeskSession::DeskChanged() {
    tray_->UpdateToolTip();
}

bool DeskSession::SetControlByHand(const desk::Control& control, int value) {
    if (!control.Accepts(value)) {
        return false;
    }
    const int source = control.RecordSource();
    // NoSource needs no question.
    if (value == 0 || !desk_.NeedsFeedbackQuestion(source) || view_.ConfirmRecordSource(source)) {
        control.Set(desk_, value);
    }
    return true;
}

void DeskSession::Activate() {
    if (activated_ || closed_ || view_.Ending()) {
        return;
    }
    activated_ = true;
    if (!card_.Open()) {
        view_.Warn(tr("ERROR: Could not activate AC97 mixer?"));
        view_.CloseDesk();
        return;
    }
    tray_->setCardTitle(CardRun::CardTitle(driver::CardInUse()));
    if (card_.StandingIn()) {
        view_.Warn(
            tr("ERROR: Could not open the card %1, so this run drives the emulated card and keeps Last.ovs "
               "as %1 left it; choose a card in the Card menu?")
                .arg(QString::fromStdString(*card_.StandingInFor())));
    }
    // The codec layer's own box (codec not ready) opens in here. Nothing has told the desk to end yet, so
    // it runs; an end that comes while its box is open is seen below.
    view_.RunBox([this] { codec_.Initialize(); });
    snapshots_.StartupRestore();
    card_.WatchCard();
    // Undo goes back as far as the desk that the start put in place.
    history_.Clear();
    // Told to end while a box of the start-up was open: the close that follows saves the restored desk, as
    // the card holds it; nothing of a running desk starts.
    if (view_.Ending()) {
        return;
    }
    KeepLastSnapshotCurrent();
    if (!startFlags_.exitAfterStart) {
        clients_.OpenSurface();
        clients_.OpenOsc();
    }
    // Armed only now, after any box of the activation was dismissed: the second counts from here.
    if (startFlags_.startHidden || startFlags_.exitAfterStart) {
        hideTimer_->start();
    }
    view_.ShowRunning(true);
    platform::ReportReady();
    emit activationDone();
}

// From the activation on Last.ovs follows the desk: a session that ends without a close loses nothing. Not
// while the emulated card stands in for the card the file belongs to.
void DeskSession::KeepLastSnapshotCurrent() {
    if (restSave_ != nullptr || card_.StandingIn()) {
        return;
    }
    restSave_ = new snapshot::RestSave(
        desk_, [this] { snapshots_.QuietExitSave(); }, this);
}

void DeskSession::Close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    delete std::exchange(restSave_, nullptr);
    view_.ShowRunning(false);
    clients_.CloseSurface();
    clients_.CloseOsc();
    // A channel that never opened has nothing to read back: the last snapshot of a good run is kept.
    if (card_.Opened() && !card_.StandingIn()) {
        snapshots_.ExitSave();
    }
    card_.UnwatchCard();
    codec_.Close();
    snapshots_.WriteSettings();
}

void DeskSession::HideTimerTimer() {
    if (startFlags_.startHidden) {
        view_.HideDesk();
    }
    if (startFlags_.exitAfterStart) {
        view_.CloseDesk();
    }
    hideTimer_->stop();
}

bool DeskSession::UseCard(const std::string& device) {
    const driver::CardSummary leaving = driver::CardInUse();
    const std::string previous =
        leaving.device.empty() ? std::string(driver::kEmulatedDevice) : leaving.device;
    // The desk as it is goes with it: saved from the card it leaves, put back into the card it comes to.
    // While the emulated card stands in, Last.ovs stays the missing card's: the desk goes by a file of its
    // own, under the same name.
    card_.UnwatchCard();
    const QTemporaryDir carrying;
    const QString carried = card_.StandingIn() && carrying.isValid()
                                ? carrying.filePath(QString::fromLatin1(snapshot::kLastSnapshotName))
                                : QString();
    if (carried.isNull()) {
        snapshots_.ExitSave();
    } else {
        snapshots_.SaveSnapshot(carried);
    }
    codec_.Close();
    driver::UseCard(device);
    const bool opened = codec_.Open();
    if (opened) {
        settings_.Set(platform::Setting::CardDevice, device);
        card_.EndStandIn();
    } else {
        const bool running =
            view_.RunBox([this] { view_.Warn(tr("ERROR: Could not activate AC97 mixer?")); });
        // Back on the card it came from, so that a close that waited for the box saves from it.
        driver::UseCard(previous);
        if (!codec_.Open() || !running) {
            return false;
        }
    }
    codec_.Initialize();
    if (carried.isNull() || !snapshots_.LoadSnapshot(carried)) {
        snapshots_.StartupRestore();
    }
    card_.WatchCard();
    tray_->setCardTitle(CardRun::CardTitle(driver::CardInUse()));
    if (activated_ && !closed_) {
        KeepLastSnapshotCurrent();
    }
    return opened;
}

void DeskSession::SessionEndSave() {
    if (closed_) {
        return;
    }
    // Nobody may be there to answer a box while the session ends; a close afterwards still reports.
    if (card_.Opened() && !card_.StandingIn()) {
        snapshots_.QuietExitSave();
    }
    snapshots_.WriteSettings();
}

QString DeskSession::IniFileName() const {
    return snapshot::FromLocalPath(settings_.Path());
}

void DeskSession::SetIniFileName(const QString& path) {
    settings_.SetPath(snapshot::LocalPath(path));
}

} // namespace console
