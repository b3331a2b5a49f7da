#pragma once

#include <QObject>
#include <memory>

class QLockFile;

namespace app {

// One desk per user. The running desk holds the program's well-known name on the session bus (its
// AppStream id), under which it answers a request to show itself; where there is no session bus, a lock in
// the runtime folder. A desk that crashed holds neither: the bus drops a name with its owner's connection,
// and a lock whose process is gone is taken over.
class SingleDesk : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.orvalo.Desk")

public:
    static constexpr char kServiceName[] = "org.example.orvalo";
    static constexpr char kPath[] = "/org/example/orvalo";

    explicit SingleDesk(QObject* parent = nullptr);
    ~SingleDesk() override;

    // Whether this run may open the desk: no other desk holds the name (or the lock). Asked once, first.
    bool Claim();
    // Asks the running desk to show itself. Without a session bus no desk can be reached: nothing happens.
    static void ShowRunningDesk();

public slots:
    Q_SCRIPTABLE void Show();

signals:
    void showRequested();

private:
    std::unique_ptr<QLockFile> lock_;
};

} // namespace app
