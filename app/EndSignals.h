#pragma once

#include <QObject>

class QSocketNotifier;

namespace app {

// SIGTERM (kill, systemd, a session that ends), SIGHUP (the terminal or the session went away) and SIGINT
// (Ctrl+C) end the desk through its close sequence instead of killing it, so Last.ovs and Orvalo.INI are
// written as at any close. The handler only writes the signal's number into a pipe; a socket notifier
// reads it in the event loop, where the program may do anything. One per program.
class EndSignals : public QObject {
    Q_OBJECT

public:
    explicit EndSignals(QObject* parent = nullptr);
    // The signals get their default action back: with no loop to hear them they end the program at once.
    ~EndSignals() override;

signals:
    void received(int signalNumber);

private:
    void Read();

    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace app
