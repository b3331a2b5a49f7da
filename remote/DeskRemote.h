#pragma once

#include "remote/ChangeStream.h"
#include "remote/RemoteContract.h"

#include <functional>

namespace desk {
class Desk;
struct Control;
} // namespace desk

namespace remote {

// The desk as the remote's server sees it: its controls by the keys, units and refusals of `--set`, each
// remote's change an ordinary change of the desk (its rules, the card, an undo step, the save at rest, the
// surface's feedback).
class DeskRemote : public DeskAccess {
public:
    // `devicesChanged` stores the paired devices.
    DeskRemote(desk::Desk& desk, const ChangeStream& stream, QString language,
               std::function<void(const QList<Device>&)> devicesChanged);

    QJsonArray Controls() const override;
    QJsonObject Values() const override;
    QJsonObject Labels() const override;
    QJsonObject Names() const override;
    QString Language() const override;
    QString Set(const QJsonObject& changes) override;
    void DevicesChanged(const QList<Device>& devices) override;

private:
    desk::Desk& desk_;
    const ChangeStream& stream_;
    QString language_;
    std::function<void(const QList<Device>&)> devicesChanged_;
};

// What an assistive tool calls the control on the desk ("Line level", "CD mute", "Mic boost").
QString AccessibleName(const desk::Control& control);

} // namespace remote
