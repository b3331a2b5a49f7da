#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// The desk's own interface on the session bus, written once. A macro, since moc takes a class's D-Bus
// interface from the text of its Q_CLASSINFO.
#define ORVALO_DESK_INTERFACE "org.example.orvalo.Desk"

namespace app {

class LineServer;

// One desk per user. The running desk holds a lock in the runtime folder and listens beside it on a local
// socket, where a later start asks it to show itself (RunningDesk). The lock decides, with or without a
// session bus, so a desk started with a bus and one started without see each other. Where the session has
// a bus the desk also holds the program's well-known name there (its AppStream id) and answers the same
// request under it; the name is asked for once the window is on screen, so that nothing on the bus holds
// up the first show, and a bus that refuses it or does not answer costs only the name. A desk that crashed
// holds nothing: the lock is the kernel's advisory lock on the file orvalo.lock, which ends with the
// process that held it however it ended, so a desk holds it exactly while it runs and nothing in the file
// (empty, damaged, left by a crash) decides anything; the socket is made anew, and the bus drops a name
// with its owner's connection.
class SingleDesk : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", ORVALO_DESK_INTERFACE)

public:
    static constexpr char kServiceName[] = "org.example.orvalo";
    static constexpr char kPath[] = "/org/example/orvalo";
    static constexpr char kInterface[] = ORVALO_DESK_INTERFACE;

    explicit SingleDesk(QObject* parent = nullptr);
    ~SingleDesk() override;

    // Whether this run may open the desk: no other desk holds the lock. A desk that may open starts
    // listening for later starts. Where the lock cannot be taken at all (no runtime folder), this run is
    // the desk, reached by no later start, and says why on standard error.
    bool Claim();
    // A run that ends by itself (EXIT, a script without a desk) tells a later script to wait for its end
    // (RunningDesk::kTurn); set before Claim.
    void SetEndsByItself(bool endsByItself) { endsByItself_ = endsByItself; }
    // Asks for the program's name on the session bus, where there is one, without waiting for the answer.
    void ClaimBusName();

    // What the desk does with one request of a later start (RunningDesk::kShow ...), and its answer.
    QString Answer(const QString& request);
    // More requests the desk answers (the remote's); nullopt for one they do not know.
    using MoreRequests = std::function<std::optional<QString>(const QString&)>;
    void AnswerMore(MoreRequests more) { more_ = std::move(more); }

public slots:
    Q_SCRIPTABLE void Show();

signals:
    void showRequested();

private:
    int lock_ = -1;
    LineServer* server_ = nullptr;
    MoreRequests more_;
    bool endsByItself_ = false;
};

} // namespace app
