#pragma once

#include "desk/ControlChanges.h"
#include "desk/Desk.h"
#include "osc/OscAddressSpace.h"
#include "osc/OscSettings.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <sys/socket.h>
#include <vector>

class QSocketNotifier;
class QTimer;

// The desk over OSC: one UDP socket on the remotes' address, read in the event loop, and the desk's side of
// every sender. Messages change the desk as a hand on it would (the same operations, the same rules). A
// subscriber is told every change from any source, at most one message per control per frame, never the
// change it is making itself while it moves that control. A sender from another computer is heard only when
// allowed; one not yet allowed is listed (HeardSenders) and never answered. At rest nothing wakes: no timer
// runs without a change to send, and subscriptions run out when next looked at.
namespace osc {

// One peer's address and port, as the socket saw it.
struct Endpoint {
    sockaddr_storage address{};
    socklen_t length = 0;

    bool IsLoopback() const;
    QString Host() const;
    std::uint16_t Port() const;
    // The address the socket is bound to, as the settings name it.
    QString Address() const;
    Endpoint WithPort(std::uint16_t port) const;
    bool operator==(const Endpoint& other) const;
};

class OscServer : public QObject {
    Q_OBJECT

public:
    // A subscription lasts this long unless renewed, as an X32's /xremote does.
    static constexpr qint64 kSubscriptionMs = 10000;
    // Changes are sent at most once a frame.
    static constexpr int kFrameMs = 16;
    // A control its sender set this recently is still under its hand: no change of it goes back to it.
    static constexpr qint64 kMovingMs = 500;
    static constexpr std::size_t kMaxSubscribers = 16;
    static constexpr std::size_t kMaxHeard = 16;
    // Datagrams read in one turn of the event loop, so that a flood leaves the desk its turns.
    static constexpr int kPacketsPerTurn = 64;

    // Listens on the settings' address and port; null, with the reason in `error`, when it cannot.
    static std::unique_ptr<OscServer> Listen(desk::Desk& desk, const desk::ControlChanges& changes,
                                             const OscSettings& settings, QString& error);
    ~OscServer() override;

    std::uint16_t Port() const;
    // The address the socket is bound to, as the settings name it.
    QString Address() const;
    // The senders of other computers heard and not allowed, the latest first.
    QStringList HeardSenders() const;
    void SetAllowed(const QStringList& hosts);

    // One datagram as if it had arrived from `from`; the socket's reading comes here.
    void Take(std::span<const std::uint8_t> datagram, const Endpoint& from);

signals:
    // A sender not heard before came (at most once a frame), or one heard was allowed.
    void heardSendersChanged();

private:
    struct Subscriber {
        Endpoint from;
        Endpoint replyTo;
        qint64 renewed = 0;
        Form form = Form::Units;
        std::vector<Form> forms;         // per control of the table, the form it was last set or asked in
        std::vector<bool> dirty;         // per control: a change waits for the next frame
        std::vector<qint64> movingUntil; // per control: under the subscriber's hand until then
        std::array<bool, desk::StripCount> labelDirty{};
    };

    // A request as it came, with its sender.
    struct Pending {
        Request request;
        Endpoint from;
    };

    OscServer(desk::Desk& desk, const desk::ControlChanges& changes, int socket);
    void Receive();
    void Collect(std::span<const std::uint8_t> datagram, const Endpoint& from, std::vector<Pending>& into);
    void Apply(const std::vector<Pending>& requests);
    static bool Supersedes(const Pending& later, const Pending& earlier);
    bool Heard(const Endpoint& from);
    void Handle(const Request& request, const Endpoint& from);
    Subscriber* FindSubscriber(const Endpoint& from);
    void Subscribe(const Endpoint& from, const Request& request);
    void Refresh(const Endpoint& to, const Subscriber* subscriber);
    void ControlChanged(const desk::Control& control);
    void LabelChanged(desk::Strip strip);
    void ScheduleFrame(int delayMs);
    void SendFrame();
    void Send(const Message& message, const Endpoint& to);
    void DropExpired();

    desk::Desk& desk_;
    int socket_;
    QSocketNotifier* notifier_;
    QTimer* frame_;
    QTimer* heardChanged_; // tells of new senders heard, once a frame
    QElapsedTimer clock_;
    QStringList allowed_;
    QStringList heard_;
    std::vector<Subscriber> subscribers_;
    // The sender and control of the message being applied, whose change is not echoed to it.
    std::optional<Endpoint> mover_;
    const desk::Control* movedControl_ = nullptr;
    std::optional<desk::Strip> movedLabel_;
};

} // namespace osc
