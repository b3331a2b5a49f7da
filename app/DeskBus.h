#pragma once

#include "app/SingleDesk.h"

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

namespace console {
class DeskSession;
}

// The running desk on the session bus, on the object that holds the program's name (app::SingleDesk): the
// desktop's activation interface (org.freedesktop.Application, as freedesktop.org's Desktop Entry standard
// defines it) and the desk's own interface for scripts. Every change made through them is an ordinary change
// of the desk; a request the desk refuses is answered with an InvalidArgs error that says why, and changes
// nothing. Each method takes the call's message last (not part of its D-Bus signature), to answer it with
// that error.
namespace app {

// The error of a refused request, sent instead of the method's reply.
void RefuseCall(const QDBusMessage& call, const QString& reason);

class ApplicationAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    // `show` brings the desk forward, out of the notification area if it waits there; `hide` hides it as
    // HIDE does.
    ApplicationAdaptor(QObject* busObject, console::DeskSession& session, std::function<void()> show,
                       std::function<void()> hide);

public slots:
    void Activate(const QVariantMap& platformData);
    // Loads the first snapshot (.ovs) among the URIs as File > Open does.
    void Open(const QStringList& uris, const QVariantMap& platformData, const QDBusMessage& call);
    // "recall" with a snapshot's name, "hide" without a parameter.
    void ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap& platformData,
                        const QDBusMessage& call);

private:
    console::DeskSession& session_;
    std::function<void()> show_;
    std::function<void()> hide_;
};

class DeskAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", ORVALO_DESK_INTERFACE)

public:
    DeskAdaptor(QObject* busObject, console::DeskSession& session, std::function<void()> show);

public slots:
    // What a second start asks of the running desk: to come forward.
    void Show();
    // Values as on the command line: units, +N or -N, or a fader's level in dB.
    void Set(const QString& key, const QString& value, const QDBusMessage& call);
    int Get(const QString& key, const QDBusMessage& call);
    QStringList Keys();
    void Recall(const QString& name, const QDBusMessage& call);
    // A script's line (--set KEY=VALUE, --get KEY, --recall NAME, as on the command line), judged whole
    // before its first step runs; the values of its --get steps in order.
    QList<int> Run(const QStringList& arguments, const QDBusMessage& call);

signals:
    // Every change of the desk from any source, the controls that changed with their new values, as the
    // web remote's clients are told it.
    void Changed(const QVariantMap& values);

private:
    console::DeskSession& session_;
    std::function<void()> show_;
};

} // namespace app
