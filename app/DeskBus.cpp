#include "app/DeskBus.h"

#include "app/OneLine.h"
#include "app/ScriptLine.h"
#include "console/DeskSession.h"
#include "console/ScriptedDesk.h"
#include "desk/Controls.h"
#include "shell/SessionBus.h"
#include "snapshot/SnapshotNames.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusVariant>
#include <QUrl>
#include <utility>

namespace app {

namespace {

// A Wayland compositor raises a window only for the token of the launch that asked for it; Qt hands the
// token in this variable to the next activation of a window.
void TakeActivationToken(const QVariantMap& platformData) {
    const QString token = platformData.value(QStringLiteral("activation-token")).toString();
    if (!token.isEmpty()) {
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    }
}

// The items of a D-Bus "av" may come wrapped in a variant of their own.
QVariant Unwrapped(const QVariant& value) {
    return value.canConvert<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value;
}

} // namespace

void RefuseCall(const QDBusMessage& call, const QString& reason) {
    call.setDelayedReply(true);
    shell::SessionBus().send(call.createErrorReply(QDBusError::InvalidArgs, OneLine(reason)));
}

ApplicationAdaptor::ApplicationAdaptor(QObject* busObject, console::DeskSession& session,
                                       std::function<void()> show, std::function<void()> hide)
    : QDBusAbstractAdaptor(busObject), session_(session), show_(std::move(show)), hide_(std::move(hide)) {}

void ApplicationAdaptor::Activate(const QVariantMap& platformData) {
    TakeActivationToken(platformData);
    show_();
}

void ApplicationAdaptor::Open(const QStringList& uris, const QVariantMap& platformData,
                              const QDBusMessage& call) {
    TakeActivationToken(platformData);
    for (const QString& uri : uris) {
        const QUrl url(uri);
        const QString path = url.isLocalFile() ? url.toLocalFile() : uri;
        if (!path.endsWith(QLatin1String(snapshot::kSnapshotSuffix), Qt::CaseInsensitive)) {
            continue;
        }
        if (!session_.Snapshots().OpenSnapshotFile(path)) {
            RefuseCall(
                call,
                QCoreApplication::translate("app::DeskBus", "could not load the snapshot %1").arg(path));
        }
        return;
    }
    RefuseCall(call,
               QCoreApplication::translate("app::DeskBus", "no snapshot (.ovs) among the files to open"));
}

void ApplicationAdaptor::ActivateAction(const QString& name, const QVariantList& parameter,
                                        const QVariantMap& platformData, const QDBusMessage& call) {
    TakeActivationToken(platformData);
    if (name == QLatin1String("hide") && parameter.isEmpty()) {
        hide_();
        return;
    }
    if (name == QLatin1String("recall") && parameter.size() == 1) {
        const QString refused = console::RecallSnapshot(session_, Unwrapped(parameter.front()).toString());
        if (!refused.isEmpty()) {
            RefuseCall(call, refused);
        }
        return;
    }
    RefuseCall(call, QCoreApplication::translate(
                         "app::DeskBus", "no action '%1' with %2 parameters (recall takes a name, hide none)")
                         .arg(name, QString::number(parameter.size())));
}

DeskAdaptor::DeskAdaptor(QObject* busObject, console::DeskSession& session, std::function<void()> show)
    : QDBusAbstractAdaptor(busObject), session_(session), show_(std::move(show)) {}

void DeskAdaptor::Show() {
    show_();
}

void DeskAdaptor::Set(const QString& key, const QString& value, const QDBusMessage& call) {
    const QString refused = console::SetControl(session_, key, value);
    if (!refused.isEmpty()) {
        RefuseCall(call, refused);
    }
}

int DeskAdaptor::Get(const QString& key, const QDBusMessage& call) {
    const std::variant<int, QString> value = console::GetControl(session_, key);
    if (const auto* refused = std::get_if<QString>(&value)) {
        RefuseCall(call, *refused);
        return 0;
    }
    return std::get<int>(value);
}

QStringList DeskAdaptor::Keys() {
    return desk::ControlKeys();
}

void DeskAdaptor::Recall(const QString& name, const QDBusMessage& call) {
    const QString refused = console::RecallSnapshot(session_, name);
    if (!refused.isEmpty()) {
        RefuseCall(call, refused);
    }
}

QList<int> DeskAdaptor::Run(const QStringList& arguments, const QDBusMessage& call) {
    const Script script = ParseScript(QStringList{QStringLiteral("orvalo")} + arguments);
    // Words without a step ("EXIT", "HIDE", --device alone) ask for what only a start does: answering them
    // with success would say that something was done.
    if (script.refused.isEmpty() && script.steps.empty() && !arguments.isEmpty()) {
        RefuseCall(call, QCoreApplication::translate(
                             "app::DeskBus", "'%1' is not a script: Run takes --set, --get and --recall")
                             .arg(arguments.join(QLatin1Char(' '))));
        return {};
    }
    const ScriptOutcome outcome = RunScript(session_, script);
    if (!outcome.refused.isEmpty()) {
        RefuseCall(call, outcome.refused);
        return {};
    }
    return {outcome.values.begin(), outcome.values.end()};
}

} // namespace app
