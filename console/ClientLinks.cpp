#include "console/ClientLinks.h"

#include "console/DeskSession.h"
#include "console/SurfaceControls.h"
#include "console/SurfaceLearn.h"
#include "console/SurfaceLink.h"
#include "osc/OscServer.h"
#include "osc/OscSettings.h"
#include "platform/gui/Platform.h"

#include <QLoggingCategory>
#include <QStringList>
#include <QWidget>
#include <utility>

namespace console {

namespace {

Q_LOGGING_CATEGORY(lcOsc, "orvalo.osc")

} // namespace

ClientLinks::ClientLinks(DeskSession& session, DeskView& view, platform::Platform& platform,
                         std::function<bool()> running)
    : session_(session), view_(view), platform_(platform), running_(std::move(running)) {
    // OSC listens where the web remote does, whoever chose the address.
    settingsListener_ = session_.Settings().OnChanged([this](platform::Setting setting) {
        if (setting == platform::Setting::RemoteAddress) {
            FollowOscAddress();
        }
    });
}

ClientLinks::~ClientLinks() {
    session_.Settings().StopListening(settingsListener_);
}

void ClientLinks::OpenSurface() {
    if (surfaceLink_) {
        return;
    }
    const auto widgetOf = [this](const desk::Control& control) { return view_.ControlWidget(control); };
    surfaceLink_ = SurfaceLink::Open(SurfaceControls(session_, widgetOf), session_.ControlChanges(),
                                     platform_.surfacePorts, session_.Settings(),
                                     [this](int place) { session_.Snapshots().LoadListed(place); });
    if (surfaceLink_) {
        surfaceLearn_ = std::make_unique<SurfaceLearn>(*surfaceLink_);
    }
}

void ClientLinks::CloseSurface() {
    surfaceLearn_.reset();
    surfaceLink_.reset();
}

void ClientLinks::OpenOsc() {
    const osc::OscSettings settings = osc::OscSettings::Read(session_.Settings());
    if (osc_ || !settings.enabled) {
        return;
    }
    QString error;
    osc_ = osc::OscServer::Listen(session_.Desk(), session_.ControlChanges(), settings, error);
    oscError_ =
        osc_ ? QString()
             : tr("OSC cannot listen on %1 port %2: %3").arg(settings.address).arg(settings.port).arg(error);
    if (!osc_) {
        qCWarning(lcOsc).noquote() << oscError_;
    }
    emit oscChanged();
}

void ClientLinks::CloseOsc() {
    if (std::exchange(osc_, nullptr)) {
        emit oscChanged();
    }
}

QString ClientLinks::SetOscEnabled(bool on) {
    osc::OscSettings::WriteEnabled(session_.Settings(), on);
    if (!on) {
        oscError_.clear();
        CloseOsc();
        return {};
    }
    // Only a desk that runs listens; one that is starting listens once it runs.
    if (running_()) {
        OpenOsc();
    }
    return oscError_;
}

void ClientLinks::FollowOscAddress() {
    const QString address = osc::OscSettings::Read(session_.Settings()).address;
    if (osc_ && osc_->Address() != address) {
        osc_.reset();
        OpenOsc();
    }
    emit oscChanged();
}

void ClientLinks::AllowOscSender(const QString& host, bool allowed) {
    QStringList hosts = osc::OscSettings::Read(session_.Settings()).allowed;
    hosts.removeAll(host);
    if (allowed) {
        hosts.append(host);
    }
    osc::OscSettings::WriteAllowed(session_.Settings(), hosts);
    if (osc_) {
        osc_->SetAllowed(hosts);
    }
    emit oscChanged();
}

} // namespace console
