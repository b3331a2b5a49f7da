#include "console/DeskSession.h"

#include "console/SurfaceControls.h"
#include "console/SurfaceLearn.h"
#include "console/SurfaceLink.h"
#include "driver/choice/CardChoice.h"
#include "osc/OscServer.h"
#include "osc/OscSettings.h"
#include "platform/AppFolder.h"
#include "platform/Profile.h"
#include "platform/ReadyReport.h"
#include "platform/SettingsFile.h"
#include "platform/gui/Platform.h"
#include "snapshot/ProgramFiles.h"
#include "snapshot/RestSave.h"
#include "snapshot/Snapshot.h"
#include "snapshot/SnapshotKeys.h"
#include "snapshot/SnapshotNames.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <climits>
#include <optional>
#include <utility>

namespace console {

namespace {

Q_LOGGING_CATEGORY(lcOsc, "orvalo.osc")

// A Linux path runs to PATH_MAX bytes; a folder cut shorter would name another folder, or none.
constexpr std::size_t kWorkingDirBuffer = PATH_MAX;

platform::FileDialogSetup SnapshotDialog(const QString& title, const QString& folder) {
    return {title, console::DeskSession::tr("Snapshots (*.ovs)"), QStringLiteral("ovs"), folder, QString()};
}

} // namespace

DeskSession::DeskSession(DeskView& view, platform::Platform& platform, StartFlags flags, QObject* parent)
    : QObject(parent), view_(view), platform_(platform), startFlags_(flags) {
    setObjectName(QStringLiteral("deskSession"));
    hideTimer_ = new QTimer(this);
    hideTimer_->setObjectName(QStringLiteral("hideTimer"));
    hideTimer_->setSingleShot(true);
    hideTimer_->setInterval(1000);
}

DeskSession::~DeskSession() {
    // The children that watch the card or the desk go before the codec and the desk they watch, which are
    // members and would go first.
    UnwatchCard();
    delete std::exchange(restSave_, nullptr);
}

QString DeskSession::CardTitle(const driver::CardSummary& card) {
    // The emulated card's title is the program's own words, shown in its language; a real card's names the
    // card and its codec.
    if (card.title == driver::kEmulatedTitle) {
        return tr("emulated card");
    }
    return QString::fromStdString(card.title);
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
    connect(&desk_, &desk::Desk::operationEnded, this, &DeskSession::ShowModified);
    iniFileName_ = snapshot::ProgramFile(platform::settings::kFileName);
    ReadSettings();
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
    if (!codec_.Open() && !OpenStandIn()) {
        Warn(tr("ERROR: Could not activate AC97 mixer?"));
        view_.CloseDesk();
        return;
    }
    channelOpened_ = true;
    tray_->setCardTitle(CardTitle(driver::CardInUse()));
    if (standingInFor_) {
        Warn(tr("ERROR: Could not open the card %1, so this run drives the emulated card and keeps Last.ovs "
                "as %1 left it; choose a card in the Card menu?")
                 .arg(QString::fromStdString(*standingInFor_)));
    }
    // The codec layer's own box (codec not ready) opens in here. Nothing has told the desk to end yet, so
    // it runs; an end that comes while its box is open is seen below.
    view_.RunBox([this] { codec_.Initialize(); });
    StartupRestore();
    WatchCard();
    // Undo goes back as far as the desk that the start put in place.
    history_.Clear();
    // Told to end while a box of the start-up was open: the close that follows saves the restored desk, as
    // the card holds it; nothing of a running desk starts.
    if (view_.Ending()) {
        return;
    }
    KeepLastSnapshotCurrent();
    if (!startFlags_.exitAfterStart) {
        OpenSurface();
        OpenOsc();
    }
    // Armed only now, after any box of the activation was dismissed: the second counts from here.
    if (startFlags_.startHidden || startFlags_.exitAfterStart) {
        hideTimer_->start();
    }
    view_.ShowRunning(true);
    platform::ReportReady();
    emit activationDone();
}

// A card that the settings file chose and that is gone (unplugged, its driver not loaded) would end every
// start with the box, and the Card menu, where another card is chosen, could never be reached. A start
// with the window then drives the emulated card for the run. The choice stays stored for the next start,
// and Last.ovs stays the last desk of that card: the emulated card is not the card it tells of. EXIT and
// scripts, which nobody may be watching, end as ever.
bool DeskSession::OpenStandIn() {
    const std::optional<std::string> stored = driver::SettingsChoiceInUse();
    if (startFlags_.exitAfterStart || !stored || driver::ResolveDevice(*stored) == driver::kEmulatedDevice) {
        return false;
    }
    driver::UseCard(std::string(driver::kEmulatedDevice));
    if (!codec_.Open()) {
        driver::UseCard(*stored, true);
        return false;
    }
    standingInFor_ = stored;
    return true;
}

// From the activation on Last.ovs follows the desk: a session that ends without a close loses nothing. Not
// while the emulated card stands in for the card the file belongs to.
void DeskSession::KeepLastSnapshotCurrent() {
    if (restSave_ != nullptr || standingInFor_) {
        return;
    }
    restSave_ = new snapshot::RestSave(
        desk_, [this] { SaveSnapshot(snapshot::ProgramFile(snapshot::kLastSnapshotName)); }, this);
}

void DeskSession::Close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    delete std::exchange(restSave_, nullptr);
    view_.ShowRunning(false);
    CloseSurface();
    CloseOsc();
    // A channel that never opened has nothing to read back: the last snapshot of a good run is kept.
    if (channelOpened_ && !standingInFor_) {
        ExitSave();
    }
    UnwatchCard();
    codec_.Close();
    WriteSettings();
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

void DeskSession::WatchCard() {
    const int descriptor = codec_.ChangeDescriptor();
    if (descriptor < 0 || cardNotifier_ != nullptr) {
        return;
    }
    cardNotifier_ = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    cardNotifier_->setObjectName(QStringLiteral("cardNotifier"));
    connect(cardNotifier_, &QSocketNotifier::activated, this, &DeskSession::CardChanged);
    desk_.StartFollowing();
}

void DeskSession::UnwatchCard() {
    delete cardNotifier_;
    cardNotifier_ = nullptr;
}

void DeskSession::CardChanged() {
    desk_.FollowCard();
    if (codec_.ChangeDescriptor() < 0 && cardNotifier_ != nullptr) {
        // The card has gone away, and its descriptor would wake the desk for ever. The notifier may be the
        // sender of this call, so it goes once the call has returned.
        cardNotifier_->setEnabled(false);
        cardNotifier_->deleteLater();
        cardNotifier_ = nullptr;
    }
}

bool DeskSession::UseCard(const std::string& device) {
    const driver::CardSummary leaving = driver::CardInUse();
    const std::string previous =
        leaving.device.empty() ? std::string(driver::kEmulatedDevice) : leaving.device;
    // The desk as it is goes with it: saved from the card it leaves, put back into the card it comes to.
    // While the emulated card stands in, Last.ovs stays the missing card's: the desk goes by a file of its
    // own, under the same name.
    UnwatchCard();
    const QTemporaryDir carrying;
    const QString carried = standingInFor_ && carrying.isValid()
                                ? carrying.filePath(QString::fromLatin1(snapshot::kLastSnapshotName))
                                : QString();
    if (carried.isNull()) {
        ExitSave();
    } else {
        SaveSnapshot(carried);
    }
    codec_.Close();
    driver::UseCard(device);
    const bool opened = codec_.Open();
    if (opened) {
        platform::WritePrivateProfileString(platform::settings::kCard, platform::settings::kDevice, device,
                                            snapshot::LocalPath(iniFileName_));
        standingInFor_.reset();
    } else {
        const bool running = view_.RunBox([this] { Warn(tr("ERROR: Could not activate AC97 mixer?")); });
        // Back on the card it came from, so that a close that waited for the box saves from it.
        driver::UseCard(previous);
        if (!codec_.Open() || !running) {
            return false;
        }
    }
    codec_.Initialize();
    if (carried.isNull() || !LoadSnapshot(carried)) {
        StartupRestore();
    }
    WatchCard();
    tray_->setCardTitle(CardTitle(driver::CardInUse()));
    if (activated_ && !closed_) {
        KeepLastSnapshotCurrent();
    }
    return opened;
}

void DeskSession::OpenSurface() {
    if (surfaceLink_) {
        return;
    }
    const auto widgetOf = [this](const desk::Control& control) { return view_.ControlWidget(control); };
    surfaceLink_ =
        SurfaceLink::Open(SurfaceControls(*this, widgetOf), controlChanges_, platform_.surfacePorts,
                          iniFileName_, [this](int place) { LoadListed(place); });
    if (surfaceLink_) {
        surfaceLearn_ = std::make_unique<SurfaceLearn>(*surfaceLink_);
    }
}

void DeskSession::CloseSurface() {
    surfaceLearn_.reset();
    surfaceLink_.reset();
}

void DeskSession::OpenOsc() {
    const osc::OscSettings settings = osc::OscSettings::Read(snapshot::LocalPath(iniFileName_));
    if (osc_ || !settings.enabled) {
        return;
    }
    QString error;
    osc_ = osc::OscServer::Listen(desk_, controlChanges_, settings, error);
    oscError_ =
        osc_ ? QString()
             : tr("OSC cannot listen on %1 port %2: %3").arg(settings.address).arg(settings.port).arg(error);
    if (!osc_) {
        qCWarning(lcOsc).noquote() << oscError_;
    }
    emit oscChanged();
}

void DeskSession::CloseOsc() {
    if (std::exchange(osc_, nullptr)) {
        emit oscChanged();
    }
}

QString DeskSession::SetOscEnabled(bool on) {
    osc::OscSettings::WriteEnabled(snapshot::LocalPath(iniFileName_), on);
    if (!on) {
        oscError_.clear();
        CloseOsc();
        return {};
    }
    // Only a desk that runs listens; one that is starting listens once it runs.
    if (activated_ && !closed_ && !startFlags_.exitAfterStart) {
        OpenOsc();
    }
    return oscError_;
}

void DeskSession::FollowOscAddress() {
    const QString address = osc::OscSettings::Read(snapshot::LocalPath(iniFileName_)).address;
    if (osc_ && osc_->Address() != address) {
        osc_.reset();
        OpenOsc();
    }
    emit oscChanged();
}

void DeskSession::AllowOscSender(const QString& host, bool allowed) {
    QStringList hosts = osc::OscSettings::Read(snapshot::LocalPath(iniFileName_)).allowed;
    hosts.removeAll(host);
    if (allowed) {
        hosts.append(host);
    }
    osc::OscSettings::WriteAllowed(snapshot::LocalPath(iniFileName_), hosts);
    if (osc_) {
        osc_->SetAllowed(hosts);
    }
    emit oscChanged();
}

bool DeskSession::SaveSnapshot(const QString& pFilename) {
    foreignLink_.clear();
    if (pFilename.isNull()) {
        return false;
    }
    // The levels come from the desk: a change the card made that the desk has not been woken for yet is
    // taken up first, so the file holds what the card holds.
    if (cardNotifier_ != nullptr) {
        CardChanged();
    }
    // What the codec owns is read from the codec, so that a file never holds a mute or a feature the card
    // does not have.
    std::string foreignLink;
    const bool saved =
        snapshot::Write(snapshot::LocalPath(pFilename), desk_.State(), snapshot::ReadCodecSettings(codec_),
                        desk_.ReadLevelsBelow(), &foreignLink);
    foreignLink_ = snapshot::FromLocalPath(foreignLink);
    return saved;
}

QString DeskSession::SaveFailureText() const {
    if (!foreignLink_.isEmpty()) {
        return tr("ERROR: Could not save the snapshot: %1 is a symbolic link made by another user?")
            .arg(foreignLink_);
    }
    return tr("ERROR: Could not save the snapshot?");
}

bool DeskSession::LoadSnapshot(const QString& pFilename) {
    if (pFilename.isNull()) {
        return false;
    }
    const std::optional<snapshot::Contents> file = snapshot::Read(snapshot::LocalPath(pFilename));
    if (!file) {
        return false;
    }
    // Whoever loads it (a menu, a script), the whole load is one step.
    const desk::History::Step step(history_, tr("Load %1").arg(QFileInfo(pFilename).fileName()));
    desk_.Load(file->state, file->below);
    return true;
}

// After a successful Open or Save As the file is the current snapshot: the view names it and the next
// dialog opens in its folder.
void DeskSession::MakeCurrent(const QString& path) {
    snapshotFileName_ = path;
    ShowCurrent(path);
    workingDir_ = snapshot::FromLocalPath(platform::ExtractPath(snapshot::LocalPath(path)));
}

void DeskSession::ShowCurrent(const QString& path) {
    savedState_ = desk_.State();
    view_.ShowSnapshotFile(path);
}

void DeskSession::ShowModified() {
    if (!snapshotFileName_.isEmpty()) {
        view_.ShowModified(desk_.State() != savedState_);
    }
}

bool DeskSession::OpenSnapshotFile(const QString& path) {
    return OpenFile(path, false);
}

bool DeskSession::OpenFile(const QString& path, bool chosenInDialog) {
    if (!LoadSnapshot(path)) {
        return false;
    }
    // The program's own Default.ovs is written only when the user picks it in a dialog: loaded from a menu,
    // a key or a script it is loaded as Load Default Snapshot loads it, and Save asks for a name.
    if (!chosenInDialog && snapshot::IsProgramDefault(path)) {
        snapshotFileName_.clear();
        ShowCurrent(QString());
        return true;
    }
    MakeCurrent(path);
    return true;
}

bool DeskSession::SaveSnapshotAsCurrent(const QString& path) {
    if (!SaveSnapshot(path)) {
        return false;
    }
    MakeCurrent(path);
    return true;
}

bool DeskSession::LoadListed(int place) {
    const QStringList names = snapshot::ListedSnapshots(workingDir_);
    if (workingDir_.isEmpty() || place < 0 || place >= names.size()) {
        return false;
    }
    if (!OpenSnapshotFile(snapshot::SnapshotPath(workingDir_, names[place]))) {
        Warn(tr("ERROR: Could not load the snapshot?"));
        return false;
    }
    return true;
}

void DeskSession::Warn(const QString& text) {
    view_.ShowBox(text, snapshot::kBoxCaption, platform::MessageBox::Buttons::Ok);
}

void DeskSession::StartupRestore() {
    if (LoadSnapshot(snapshot::ProgramFile(snapshot::kLastSnapshotName))) {
        return;
    }
    if (LoadSnapshot(snapshot::DefaultSnapshotFile())) {
        return;
    }
    // Nothing was put in place, so the codec keeps what it holds (after a reset, every mute on): the desk
    // shows that, and a save stores that, never the controls' designed positions.
    desk_.TakeCard();
    Warn(tr("ERROR: Could not load the last mixer snapshot (Last.ovs) or even the "
            "default snapshot (Default.ovs)?"));
}

void DeskSession::ExitSave() {
    if (!SaveSnapshot(snapshot::ProgramFile(snapshot::kLastSnapshotName))) {
        Warn(tr("ERROR: Could not save the current mixer snapshot (Last.ovs)?"));
    }
}

void DeskSession::SessionEndSave() {
    if (closed_) {
        return;
    }
    // Nobody may be there to answer a box while the session ends; a close afterwards still reports.
    if (channelOpened_ && !standingInFor_) {
        SaveSnapshot(snapshot::ProgramFile(snapshot::kLastSnapshotName));
    }
    WriteSettings();
}

void DeskSession::LoadDefaults() {
    if (LoadSnapshot(snapshot::DefaultSnapshotFile())) {
        // With no current snapshot the next Save asks for a name instead of overwriting the one opened
        // before.
        snapshotFileName_.clear();
        ShowCurrent(QString());
    } else {
        Warn(tr("ERROR: Could not load the default snapshot (Default.ovs)?"));
    }
}

void DeskSession::OpenSnapshot() {
    const QString path =
        view_.ChooseSnapshot(DeskView::Dialog::Open, SnapshotDialog(tr("Open Snapshot"), workingDir_));
    if (path.isEmpty()) {
        return;
    }
    if (!OpenFile(path, true)) {
        Warn(tr("ERROR: Could not load the snapshot?"));
    }
}

void DeskSession::SaveCurrentSnapshot() {
    if (snapshotFileName_.isEmpty()) {
        SaveSnapshotAs();
        return;
    }
    if (SaveSnapshot(snapshotFileName_)) {
        savedState_ = desk_.State();
        view_.ShowSaved();
    } else {
        Warn(SaveFailureText());
    }
}

void DeskSession::SaveSnapshotAs() {
    const QString path =
        view_.ChooseSnapshot(DeskView::Dialog::Save, SnapshotDialog(tr("Save Snapshot"), workingDir_));
    if (path.isEmpty()) {
        return;
    }
    if (!SaveSnapshotAsCurrent(path)) {
        Warn(SaveFailureText());
    }
}

void DeskSession::ReadSettings() {
    using namespace snapshot;
    workingDir_ = FromLocalPath(
        platform::GetPrivateProfileString(platform::settings::kMisc, platform::settings::kWorkingDir,
                                          std::string(), kWorkingDirBuffer, LocalPath(iniFileName_)));
    if (workingDir_.isEmpty()) {
        workingDir_ = snapshot::ProgramFolder();
    }
}

void DeskSession::WriteSettings() {
    // A settings file that cannot be written costs only the folder of the next dialog; nothing to report.
    platform::WritePrivateProfileString(platform::settings::kMisc, platform::settings::kWorkingDir,
                                        snapshot::LocalPath(workingDir_), snapshot::LocalPath(iniFileName_));
}

} // namespace console
