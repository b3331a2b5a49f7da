#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

class QSocketNotifier;
#include <functional>
#include <optional>
#include <vector>

// One line of request in, one line of answer out, over a Unix-domain stream socket: how a later start speaks
// to the running desk (RunningDesk, SingleDesk). It stands on the POSIX socket calls because that is all a
// local line needs, and a desk that linked Qt's network module for it would load that library and the
// Kerberos, proxy and resolver libraries it brings at every start, before its window shows.
namespace app {

class LineServer : public QObject {
    Q_OBJECT
public:
    // What the server answers to one request line (without its newline); the answer goes back as one line.
    using Answerer = std::function<QString(const QString& request)>;

    explicit LineServer(Answerer answer, QObject* parent = nullptr);
    ~LineServer() override;

    // Listens at `path`, readable and writable by this user alone. A file already there is replaced: the
    // caller holds what makes the place its own (the desk's lock). False, with the reason in `error`, when
    // the socket cannot be made there. No peer ever makes the server wait: it holds a few peers at most
    // (a new one pushes out the one that has waited longest), hangs up on a peer that keeps it waiting for
    // a request or for taking its answer, and pauses when the system has no descriptor left for another.
    bool Listen(const QString& path, QString& error);

private:
    class Peer;

    void AcceptAll();
    void Ended(Peer* peer);

    Answerer answer_;
    int socket_ = -1;
    QSocketNotifier* incoming_ = nullptr;
    std::vector<Peer*> peers_;
};

// Sends `request` to the server listening at `path` and waits for its answer until `deadline`; nullopt when
// nothing listens there or no whole answer line came in time.
std::optional<QString> AskLine(const QString& path, const QString& request, QDeadlineTimer deadline);

} // namespace app
