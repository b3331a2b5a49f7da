#include "remote/RemoteControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <utility>

namespace remote {

namespace {

Q_LOGGING_CATEGORY(lcRemoteControl, "orvalo.remote")

// Beside the program first (a build tree, an unpacked folder), then where the install put it, found from
// the program's own folder so that an install moved to another prefix (a package) finds it too.
QStringList ModulePlaces() {
    const QString file = QStringLiteral("lib%1.so").arg(QLatin1String(kModuleName));
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder + QLatin1Char('/') + file,
            QDir::cleanPath(programFolder + QStringLiteral("/../" ORVALO_MODULE_DIR "/") + file)};
}

QString AddressInUrl(const QString& address) {
    return address.contains(QLatin1Char(':')) ? QLatin1Char('[') + address + QLatin1Char(']') : address;
}

} // namespace

RemoteControl::RemoteControl(desk::Desk& desk, const desk::ControlChanges& changes,
                             platform::Settings& stored, QString language, QObject* parent)
    : QObject(parent), stored_(stored), settings_(RemoteSettings::Read(stored_)), stream_(desk, changes),
      access_(desk, stream_, std::move(language),
              [this](const QList<Device>& devices) { StoreDevices(devices); }) {
    connect(&stream_, &ChangeStream::changed, this, [this](const QJsonObject& changed) {
        if (server_) {
            server_->Publish(changed);
        }
    });
    connect(&stream_, &ChangeStream::labelsChanged, this, [this](const QJsonObject& labels) {
        if (server_) {
            server_->PublishLabels(labels);
        }
    });
}

RemoteControl::~RemoteControl() {
    Stop();
}

void RemoteControl::StartIfEnabled() {
    if (settings_.enabled && !server_) {
        if (const QString refused = Start(); !refused.isEmpty()) {
            qCWarning(lcRemoteControl) << "the remote could not start:" << refused;
        }
    }
}

QString RemoteControl::Start() {
    if (!module_.isLoaded()) {
        for (const QString& place : ModulePlaces()) {
            module_.setFileName(place);
            if (module_.load()) {
                break;
            }
        }
    }
    const auto create = reinterpret_cast<CreateServer>(module_.resolve(kCreateServer));
    if (create == nullptr) {
        return QCoreApplication::translate("remote::RemoteControl", "the remote's module is missing: %1")
            .arg(module_.errorString());
    }
    std::unique_ptr<Server> server(create(&access_));
    server->SetDevices(ReadDevices(stored_));
    QString error;
    if (!server->Listen(settings_.address, settings_.port, error)) {
        return QCoreApplication::translate("remote::RemoteControl", "cannot listen on %1 port %2: %3")
            .arg(settings_.address, QString::number(settings_.port), error);
    }
    server_ = std::move(server);
    emit stateChanged();
    return {};
}

void RemoteControl::Stop() {
    if (server_) {
        server_.reset();
        lastCode_.clear();
        lastLink_.clear();
        emit stateChanged();
    }
}

QString RemoteControl::SetEnabled(bool on) {
    settings_.enabled = on;
    RemoteSettings::WriteEnabled(stored_, on);
    if (!on) {
        Stop();
        return {};
    }
    return server_ ? QString() : Start();
}

QString RemoteControl::SetAddress(const QString& address) {
    if (address == settings_.address) {
        return {};
    }
    settings_.address = address;
    RemoteSettings::WriteAddress(stored_, address);
    if (!server_) {
        return {};
    }
    Stop();
    return Start();
}

QString RemoteControl::PageAddress() const {
    if (!server_) {
        return {};
    }
    return QStringLiteral("http://%1:%2/")
        .arg(AddressInUrl(settings_.address), QString::number(server_->Port()));
}

QString RemoteControl::PairingLink() {
    if (!server_) {
        return {};
    }
    lastCode_ = server_->NewPairingCode();
    lastLink_ = PageAddress() + QStringLiteral("#pair=") + lastCode_;
    return lastLink_;
}

QrMatrix RemoteControl::LastLinkQrCode() const {
    return server_ && !lastLink_.isEmpty() ? server_->QrCode(lastLink_) : QrMatrix{};
}

QList<Device> RemoteControl::Devices() const {
    return ReadDevices(stored_);
}

void RemoteControl::Revoke(const QString& id) {
    if (server_) {
        server_->Revoke(id);
        return;
    }
    QList<Device> devices = ReadDevices(stored_);
    devices.removeIf([&id](const Device& device) { return id.isEmpty() || device.id == id; });
    StoreDevices(devices);
}

void RemoteControl::StoreDevices(const QList<Device>& devices) {
    WriteDevices(stored_, devices);
    emit devicesChanged();
}

} // namespace remote
