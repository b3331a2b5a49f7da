/*
 * Carries OSC datagrams between a non-blocking UDP socket and the desk. Inward, the notifier calls
 * Receive, which puts every datagram through the sender check, the packet reader and ReadRequest,
 * gathers the turn's requests, folds runs of them and passes the rest to Handle. Outward, the
 * desk's signals only mark a control or label dirty per subscriber, and a single-shot timer later
 * sends what is marked, with the values of that moment. The paths meet in mover_, movedControl_
 * and movedLabel_, set just around a desk call so that its signal is not echoed to the sender.
 */
#include "osc/OscServer.h"

#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <unistd.h>

namespace osc {
namespace {

Q_LOGGING_CATEGORY(lcOsc, "orvalo.osc")

// Room for a flood's burst while the desk applies the datagrams before it.
constexpr int kReceiveBuffer = 1 << 20;

// The control's place in the table, found by pointer distance, so `control` must be an element of
// desk::Controls() itself; a copy of one would give a meaningless index. The subscribers'
// per-control vectors are indexed by it.
std::size_t IndexOf(const desk::Control& control) {
    return std::size_t(&control - desk::Controls().data());
}

// Takes numeric addresses alone, IPv4 tried before IPv6: inet_pton looks no names up, so
// "localhost" or an empty text gives nullopt. The length is set along with the family because bind
// needs the size of that very address type.
std::optional<Endpoint> ParseAddress(const QString& host, std::uint16_t port) {
    Endpoint endpoint;
    const QByteArray text = host.toLatin1();
    auto* v4 = reinterpret_cast<sockaddr_in*>(&endpoint.address);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&endpoint.address);
    if (inet_pton(AF_INET, text.constData(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        endpoint.length = sizeof(sockaddr_in);
        return endpoint;
    }
    if (inet_pton(AF_INET6, text.constData(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        endpoint.length = sizeof(sockaddr_in6);
        return endpoint;
    }
    return std::nullopt;
}

} // namespace

bool Endpoint::IsLoopback() const {
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        return (ntohl(v4.sin_addr.s_addr) >> 24) == 127;
    }
    if (address.ss_family == AF_INET6) {
        const in6_addr& v6 = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
        return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
    }
    return false;
}

// The text the allowed and heard lists are compared with, letter for letter, so an allowed entry
// has to be spelled as inet_ntop writes it (IPv6 in its short form and lower case). Without a
// known family the zeroed buffer gives an empty string.
QString Endpoint::Host() const {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    } else if (address.ss_family == AF_INET6) {
        const in6_addr& v6 = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
        // A v4 sender on a v6 socket is named as the user knows it.
        if (IN6_IS_ADDR_V4MAPPED(&v6)) {
            inet_ntop(AF_INET, &v6.s6_addr[12], text, sizeof text);
        } else {
            inet_ntop(AF_INET6, &v6, text, sizeof text);
        }
    }
    return QString::fromLatin1(text);
}

std::uint16_t Endpoint::Port() const {
    if (address.ss_family == AF_INET6) {
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    }
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

// A copy with the address and its length kept, so it can be passed to Send as it is. Serves
// senders that want their answers on a port other than the one they send from.
Endpoint Endpoint::WithPort(std::uint16_t port) const {
    Endpoint other = *this;
    if (address.ss_family == AF_INET6) {
        reinterpret_cast<sockaddr_in6&>(other.address).sin6_port = htons(port);
    } else {
        reinterpret_cast<sockaddr_in&>(other.address).sin_port = htons(port);
    }
    return other;
}

// Compares family, port and address bytes, not the whole storage. The port counts: two programs on
// one computer are two peers, each with its own subscription, and a remote that sends from a new
// port is a new peer.
bool Endpoint::operator==(const Endpoint& other) const {
    if (address.ss_family != other.address.ss_family || Port() != other.Port()) {
        return false;
    }
    if (address.ss_family == AF_INET6) {
        const auto& a = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
        const auto& b = reinterpret_cast<const sockaddr_in6&>(other.address).sin6_addr;
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
    return reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr ==
           reinterpret_cast<const sockaddr_in&>(other.address).sin_addr.s_addr;
}

// Every failure returns null with `error` set and no socket left open. The descriptor belongs to
// this function until the server is constructed, and to the server from then on.
std::unique_ptr<OscServer> OscServer::Listen(desk::Desk& desk, const desk::ControlChanges& changes,
                                             const OscSettings& settings, QString& error) {
    const std::optional<Endpoint> address = ParseAddress(settings.address, settings.port);
    if (!address) {
        error = QStringLiteral("'%1' is no IP address").arg(settings.address);
        return nullptr;
    }
    const int socket = ::socket(address->address.ss_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return nullptr;
    }
    ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &kReceiveBuffer, sizeof kReceiveBuffer);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address->address), address->length) != 0) {
        // The message is built before the socket is closed, since close may overwrite errno.
        error = QStringLiteral("%1 port %2: %3")
                    .arg(settings.address)
                    .arg(settings.port)
                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
        ::close(socket);
        return nullptr;
    }
    std::unique_ptr<OscServer> server(new OscServer(desk, changes, socket));
    server->SetAllowed(settings.allowed);
    return server;
}

// Takes over an already bound socket. Every connection has `this` as its context, so none of the
// lambdas can run once the server is gone.
OscServer::OscServer(desk::Desk& desk, const desk::ControlChanges& changes, int socket)
    : desk_(desk), socket_(socket), notifier_(new QSocketNotifier(socket, QSocketNotifier::Read, this)),
      frame_(new QTimer(this)), heardChanged_(new QTimer(this)) {
    // Must run before any call of elapsed(), which means nothing on a timer not started. The clock
    // measures time passed, so setting the computer's time neither ends nor prolongs a
    // subscription.
    clock_.start();
    frame_->setSingleShot(true);
    heardChanged_->setSingleShot(true);
    connect(heardChanged_, &QTimer::timeout, this, &OscServer::heardSendersChanged);
    connect(frame_, &QTimer::timeout, this, &OscServer::SendFrame);
    connect(notifier_, &QSocketNotifier::activated, this, &OscServer::Receive);
    connect(&changes, &desk::ControlChanges::controlChanged, this,
            [this](const desk::Control& control, int) { ControlChanged(control); });
    // The desk reports more about a strip than its label; the other functions are ignored here
    // because controls are reported through ControlChanges.
    connect(&desk_, &desk::Desk::stripChanged, this, [this](desk::Strip strip, desk::Function function) {
        if (function == desk::Function::Label) {
            LabelChanged(strip);
        }
    });
}

OscServer::~OscServer() {
    // Deleted by hand ahead of the close: left to the QObject parent, the notifier would go only
    // after this body and would for a while watch a closed descriptor.
    delete notifier_;
    ::close(socket_);
}

// Asks the socket, not the settings, so that a server bound to port 0 tells the port the system
// picked.
std::uint16_t OscServer::Port() const {
    Endpoint bound;
    bound.length = sizeof bound.address;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&bound.address), &bound.length);
    return bound.Port();
}

QString OscServer::Address() const {
    Endpoint bound;
    bound.length = sizeof bound.address;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&bound.address), &bound.length);
    return bound.Host();
}

QStringList OscServer::HeardSenders() const {
    return heard_;
}

// Hosts now allowed leave the heard list. One that is no longer allowed is not put on it here; it
// appears when it next sends.
void OscServer::SetAllowed(const QStringList& hosts) {
    allowed_ = hosts;
    const qsizetype before = heard_.size();
    heard_.removeIf([&hosts](const QString& host) { return hosts.contains(host); });
    if (heard_.size() != before) {
        emit heardSendersChanged();
    }
}

// Requests of up to 64 datagrams are gathered before any is applied, because Apply can fold a
// fader's run only when it sees it whole. What is still queued after that is not lost: the
// notifier fires again as long as the socket is readable.
void OscServer::Receive() {
    // One byte more than a packet may have, so that ReadPacket can tell a datagram too large from
    // one that just fits: of 9000 bytes the span gets 8193, still above the limit of 8192.
    std::array<std::uint8_t, kMaxPacketSize + 1> buffer;
    std::vector<Pending> requests;
    for (int i = 0; i < kPacketsPerTurn; ++i) {
        Endpoint from;
        from.length = sizeof from.address;
        const ssize_t size = ::recvfrom(socket_, buffer.data(), buffer.size(), MSG_TRUNC,
                                        reinterpret_cast<sockaddr*>(&from.address), &from.length);
        // Usually the queue is empty. Any other error ends the turn too, and the requests gathered
        // so far are still applied.
        if (size < 0) {
            break;
        }
        // MSG_TRUNC tells a datagram's whole size, so an oversized one is refused, never read in part.
        Collect(std::span(buffer.data(), std::min(std::size_t(size), buffer.size())), from, requests);
    }
    Apply(requests);
}

// Decides by host, whatever the port. A stranger is moved to the front of heard_, which thus holds
// each host once, newest first, and drops its oldest beyond 16: with A, B listed, a datagram from
// B gives B, A.
bool OscServer::Heard(const Endpoint& from) {
    if (from.IsLoopback()) {
        return true;
    }
    const QString host = from.Host();
    if (allowed_.contains(host)) {
        return true;
    }
    // A stranger that keeps sending is already in front, so its repeats change nothing and start
    // no signal.
    if (!heard_.startsWith(host)) {
        heard_.removeAll(host);
        heard_.prepend(host);
        while (std::size_t(heard_.size()) > kMaxHeard) {
            heard_.removeLast();
        }
        // Once a frame at most, however many strangers a flood brings.
        if (!heardChanged_->isActive()) {
            heardChanged_->start(kFrameMs);
        }
    }
    return false;
}

// Applies the datagram by itself, so sets are folded only within its own bundle, not with those of
// other datagrams as in Receive.
void OscServer::Take(std::span<const std::uint8_t> datagram, const Endpoint& from) {
    std::vector<Pending> requests;
    Collect(datagram, from, requests);
    Apply(requests);
}

// The sender is checked first, so a stranger's bytes are not even parsed. A malformed packet adds
// nothing to `into`, whereas a well-formed message that ReadRequest does not take is skipped alone
// and the others of its bundle still count.
void OscServer::Collect(std::span<const std::uint8_t> datagram, const Endpoint& from,
                        std::vector<Pending>& into) {
    if (!Heard(from)) {
        return;
    }
    const std::optional<std::vector<Message>> messages = ReadPacket(datagram);
    if (!messages) {
        qCDebug(lcOsc) << "dropped a malformed packet of" << datagram.size() << "bytes from" << from.Host();
        return;
    }
    for (const Message& message : *messages) {
        if (std::optional<Request> request = ReadRequest(message)) {
            into.push_back({.request = std::move(*request), .from = from});
        }
    }
}

namespace {

bool IsPosition(const desk::Control& control) {
    return control.units == desk::Units::Step || control.units == desk::Units::Pan;
}

} // namespace

// Holds for two sets of the same control by the same peer, and only if that control is a position.
// Their forms may differ, as the later set brings its own.
bool OscServer::Supersedes(const Pending& later, const Pending& earlier) {
    const Request& a = later.request;
    const Request& b = earlier.request;
    return a.kind == Request::Kind::SetControl && b.kind == Request::Kind::SetControl &&
           a.control == b.control && IsPosition(*a.control) && later.from == earlier.from;
}

// Compares neighbours only, which keeps the order of everything else: A=1, A=2, B=3, A=4 from one
// sender is applied as A=2, B=3, A=4.
void OscServer::Apply(const std::vector<Pending>& requests) {
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const Pending& pending = requests[i];
        // A fader's or knob's value is where it goes: a run of one sender's sets of one of them ends where
        // its last one puts it, so a flood from a fader costs the card one write a turn, not one a datagram,
        // and the desk keeps up. A switch is not folded (a record switch's 0 changes nothing, its 1 does).
        if (i + 1 < requests.size() && Supersedes(requests[i + 1], pending)) {
            continue;
        }
        Handle(pending.request, pending.from);
    }
}

// The pointer goes into subscribers_ and is good only until that vector changes. Expired entries
// are dropped first, so a peer whose time ran out counts as not subscribed.
OscServer::Subscriber* OscServer::FindSubscriber(const Endpoint& from) {
    DropExpired();
    const auto found = std::find_if(subscribers_.begin(), subscribers_.end(),
                                    [&from](const Subscriber& s) { return s.from == from; });
    return found == subscribers_.end() ? nullptr : &*found;
}

// Creates or renews. A new subscriber starts with nothing dirty, so it hears later changes only
// and has to ask for a refresh to learn the present values.
void OscServer::Subscribe(const Endpoint& from, const Request& request) {
    Subscriber* subscriber = FindSubscriber(from);
    if (subscriber == nullptr) {
        if (subscribers_.size() >= kMaxSubscribers) {
            // The one that renewed longest ago makes room.
            subscribers_.erase(std::min_element(
                subscribers_.begin(), subscribers_.end(),
                [](const Subscriber& a, const Subscriber& b) { return a.renewed < b.renewed; }));
        }
        // The per-control vectors get their size once, here, and rely on the control table keeping
        // its size.
        const std::size_t count = desk::Controls().size();
        subscribers_.push_back({.from = from,
                                .replyTo = from,
                                .renewed = 0,
                                .form = Form::Units,
                                .forms = std::vector<Form>(count, request.form.value_or(Form::Units)),
                                .dirty = std::vector<bool>(count, false),
                                .movingUntil = std::vector<qint64>(count, 0),
                                .labelDirty = {}});
        subscriber = &subscribers_.back();
    }
    subscriber->renewed = clock_.elapsed();
    // A renewal that names no port keeps the one given before.
    if (request.replyPort) {
        subscriber->replyTo = from.WithPort(*request.replyPort);
    }
    // Only a different form resets the per-control ones. Renewing in the same form, or with none,
    // keeps what single sets have left in `forms`.
    if (request.form && *request.form != subscriber->form) {
        subscriber->form = *request.form;
        std::fill(subscriber->forms.begin(), subscriber->forms.end(), subscriber->form);
    }
}

// Carries out one request. Answers go to the port the sender chose when it subscribed, or straight
// back to where the message came from if it has no subscription.
void OscServer::Handle(const Request& request, const Endpoint& from) {
    Subscriber* subscriber = FindSubscriber(from);
    const Endpoint replyTo = subscriber != nullptr ? subscriber->replyTo : from;
    switch (request.kind) {
    case Request::Kind::SetControl: {
        const std::size_t index = IndexOf(*request.control);
        if (subscriber != nullptr) {
            // Later changes of this control go back in the form it was set in, so a set request
            // must carry one. Each set also renews the hold: sets at 0, 100 and 200 ms keep the
            // control under the hand until 700 ms.
            subscriber->forms[index] = *request.form;
            subscriber->movingUntil[index] = clock_.elapsed() + kMovingMs;
        }
        // Filled in just for the call of Set and cleared right after it, so only changes signalled
        // during the call count as the sender's own. Left standing, they would hide another
        // source's change from this peer.
        mover_ = from;
        movedControl_ = request.control;
        request.control->Set(desk_, request.value);
        mover_.reset();
        movedControl_ = nullptr;
        // A value the desk did not take (a record switch turned off, which only another source leaves)
        // goes back to the mover once its hand lets go, so that its control does not stay out of step.
        if (subscriber != nullptr && request.control->Value(desk_.State()) != request.value) {
            // Has to follow Set, whose signal may have cleared the mark as the sender's own
            // change. For a set at 1000 ms the frame at about 1016 finds the hold running until
            // 1500 and puts itself off by the remaining 484 ms.
            subscriber->dirty[index] = true;
            ScheduleFrame(kFrameMs);
        }
        return;
    }
    case Request::Kind::AskControl: {
        Form form = request.form.value_or(Form::Units);
        if (!request.form && subscriber != nullptr) {
            const Form own = subscriber->forms[IndexOf(*request.control)];
            form = own == Form::Decibels ? subscriber->form : own;
        }
        Send(ControlMessage(*request.control, request.control->Value(desk_.State()), form), replyTo);
        return;
    }
    case Request::Kind::SetLabel:
        mover_ = from;
        movedLabel_ = request.strip;
        desk_.SetLabel(request.strip, request.label);
        mover_.reset();
        movedLabel_.reset();
        return;
    case Request::Kind::AskLabel:
        Send(LabelMessage(request.strip, desk_.State().strips[request.strip].label), replyTo);
        return;
    case Request::Kind::Subscribe:
        Subscribe(from, request);
        return;
    case Request::Kind::Unsubscribe:
        // Matches the port as well, so the request has to come from the same port as the
        // subscription.
        std::erase_if(subscribers_, [&from](const Subscriber& s) { return s.from == from; });
        return;
    case Request::Kind::Refresh: {
        // A port named here serves this one answer and is not stored, unlike the one in a
        // subscription.
        Endpoint to = request.replyPort ? from.WithPort(*request.replyPort) : replyTo;
        Refresh(to, subscriber);
        return;
    }
    }
}

// Sends every control and label at once, past the frame timer and the hold of controls being
// moved. The subscriber only lends its forms and its dirty marks stay, so a waiting change is
// still sent by the next frame.
void OscServer::Refresh(const Endpoint& to, const Subscriber* subscriber) {
    const std::vector<desk::Control>& controls = desk::Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Form form = subscriber != nullptr ? subscriber->forms[i] : Form::Units;
        Send(ControlMessage(controls[i], controls[i].Value(desk_.State()), form), to);
    }
    for (const desk::StripRow& row : desk::Strips) {
        Send(LabelMessage(row.strip, desk_.State().strips[row.strip].label), to);
    }
}

void OscServer::ControlChanged(const desk::Control& control) {
    const std::size_t index = IndexOf(control);
    for (Subscriber& subscriber : subscribers_) {
        // The mover has the value under its hand already.
        const bool ownChange = mover_ && movedControl_ == &control && subscriber.from == *mover_;
        // Assigned, not only set: the sender's own change also cancels an older one still waiting,
        // as the frame would send it the value it has just given. If its set moves a second
        // control as well, it is told of that one.
        subscriber.dirty[index] = !ownChange;
    }
    ScheduleFrame(kFrameMs);
}

void OscServer::LabelChanged(desk::Strip strip) {
    for (Subscriber& subscriber : subscribers_) {
        subscriber.labelDirty[strip] = !(mover_ && movedLabel_ == strip && subscriber.from == *mover_);
    }
    ScheduleFrame(kFrameMs);
}

// Without subscribers nothing is started. A running timer is left alone, since restarting it at
// each change would let a steady stream of them put the frame off for good.
void OscServer::ScheduleFrame(int delayMs) {
    if (!subscribers_.empty() && !frame_->isActive()) {
        frame_->start(delayMs);
    }
}

// Values are read now, not when they changed, so ten changes of a control since the last frame
// become one message with the latest value. Labels know no hold and go out at once.
void OscServer::SendFrame() {
    DropExpired();
    const qint64 now = clock_.elapsed();
    qint64 nextRelease = -1;
    const std::vector<desk::Control>& controls = desk::Controls();
    for (Subscriber& subscriber : subscribers_) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (!subscriber.dirty[i]) {
                continue;
            }
            // Another's change of a control under this subscriber's hand waits until the hand lets go.
            if (subscriber.movingUntil[i] > now) {
                if (nextRelease < 0 || subscriber.movingUntil[i] < nextRelease) {
                    nextRelease = subscriber.movingUntil[i];
                }
                continue;
            }
            subscriber.dirty[i] = false;
            Send(ControlMessage(controls[i], controls[i].Value(desk_.State()), subscriber.forms[i]),
                 subscriber.replyTo);
        }
        for (const desk::StripRow& row : desk::Strips) {
            if (std::exchange(subscriber.labelDirty[row.strip], false)) {
                Send(LabelMessage(row.strip, desk_.State().strips[row.strip].label), subscriber.replyTo);
            }
        }
    }
    if (nextRelease >= 0) {
        // Wakes at the earliest end of a hold, but not sooner than a frame from now: with holds
        // until 1200 and 1300 at time 1000 it waits 200 ms, with one until 1005 it waits 16.
        ScheduleFrame(int(std::max<qint64>(nextRelease - now, kFrameMs)));
    }
}

void OscServer::Send(const Message& message, const Endpoint& to) {
    const std::vector<std::uint8_t> packet = WriteMessage(message);
    // A peer that does not keep up loses datagrams, as UDP does; the desk never waits for it.
    ::sendto(socket_, packet.data(), packet.size(), MSG_DONTWAIT,
             reinterpret_cast<const sockaddr*>(&to.address), to.length);
}

// Called before subscribers are looked up or sent to, which takes the place of a timer. At exactly
// 10000 ms a subscription still stands.
void OscServer::DropExpired() {
    const qint64 now = clock_.elapsed();
    std::erase_if(subscribers_, [now](const Subscriber& s) { return now - s.renewed > kSubscriptionMs; });
}

} // namespace osc
