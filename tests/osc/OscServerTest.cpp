/*
 * Runs the server, the desk and the UDP peers in one thread: a peer sends, the test turns the Qt
 * event loop so that the server can work, and then the peer's non-blocking socket is emptied.
 * Exchange ties these steps together and uses a last query as a marker, which lets a test claim
 * that something was not sent. Senders from elsewhere cannot be had on loopback, so their packets
 * are handed to the server directly. Timing rests on the server's own constants for the frame and
 * for how long a control counts as moving.
 */
#include "osc/OscServer.h"

#include "desk/ControlChanges.h"
#include "tests/desk/DeskFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

// The server on loopback with real UDP peers: requests change the desk, subscribers hear every change once
// a frame without their own echo, and a sender of another computer is heard only once allowed.
namespace {

// QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so both are
// globals; the name is an array because argv needs writable characters.
int argc = 1;
char name[] = "test_osc";
char* argv[] = {name, nullptr};

// One UDP endpoint on loopback that owns its socket. Binding without a port lets the system pick a
// free one, which Port reads back, so several peers and parallel test runs do not collide.
class Peer {
public:
    Peer() : socket_(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local);
    }
    ~Peer() { ::close(socket_); }
    std::uint16_t Port() const {
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&bound), &length);
        // The system gives the port in network byte order.
        return ntohs(bound.sin_port);
    }
    // A copy would close the same descriptor a second time.
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    void Send(std::uint16_t port, const osc::Message& message) const {
        const std::vector<std::uint8_t> packet = osc::WriteMessage(message);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(port);
        ::sendto(socket_, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }

    // Every message that has arrived.
    std::vector<osc::Message> Received() {
        std::vector<osc::Message> messages;
        std::array<std::uint8_t, 2048> buffer;
        for (;;) {
            // The socket does not block, so a negative result normally means that the queue is
            // empty, and that ends the loop. A datagram longer than the buffer would be cut off.
            const ssize_t size = ::recv(socket_, buffer.data(), buffer.size(), 0);
            if (size < 0) {
                return messages;
            }
            // A datagram that is no valid OSC packet is passed over without a failure.
            const auto read = osc::ReadPacket(std::span(buffer.data(), std::size_t(size)));
            if (read) {
                messages.insert(messages.end(), read->begin(), read->end());
            }
        }
    }

private:
    int socket_;
};

// Gives each test a desk with a server listening on a port the system picks, and the means to turn
// the event loop while waiting. Port 0 in the settings asks for that free port, so tests have to
// take the real one from server->Port().
class OscServerTest : public DeskFixture {
protected:
    OscServerTest() {
        QString error;
        osc::OscSettings settings;
        settings.port = 0;
        server = osc::OscServer::Listen(desk, changes, settings, error);
        EXPECT_TRUE(server) << error.toStdString();
    }

    // Runs the event loop until the condition holds, or five seconds.
    template <typename Condition> bool RunUntil(Condition condition) {
        const QDeadlineTimer limit(5000);
        // The condition is tested before any event is handled, so one that already holds returns
        // at once, and its side effects, such as emptying a socket, happen on every round.
        while (!condition()) {
            if (limit.hasExpired()) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    // Sends, then runs the loop until a later query's answer comes back to `peer`, so that everything the
    // server sent before it has come too.
    std::vector<osc::Message> Exchange(Peer& peer, const std::vector<osc::Message>& messages) {
        for (const osc::Message& message : messages) {
            peer.Send(server->Port(), message);
        }
        // Past the frame, so that changes it holds have gone out.
        QDeadlineTimer frame(3 * osc::OscServer::kFrameMs);
        // The result does not matter here: this only keeps the event loop turning for three
        // frames.
        RunUntil([&frame] { return frame.hasExpired(); });
        // The marker query. Its answer ends the wait below, so a test should not ask for this
        // label itself, or the wait could stop at the earlier answer.
        peer.Send(server->Port(), {.address = "/orvalo/label/Master", .arguments = {}});
        std::vector<osc::Message> received;
        RunUntil([&] {
            const std::vector<osc::Message> more = peer.Received();
            received.insert(received.end(), more.begin(), more.end());
            return !received.empty() && received.back().address == "/orvalo/label/Master";
        });
        if (received.empty()) {
            ADD_FAILURE() << "no answer from the server";
            return received;
        }
        // Takes the marker's answer off, so callers see only what came before it; an empty result
        // means the server sent this peer nothing.
        received.pop_back();
        return received;
    }

    // Serves both as a request and as the expected message, since the server reports a change in
    // the same shape. The key may carry a form, as in "Volume.Line/db".
    static osc::Message Set(const char* key, osc::Argument value) {
        return {.address = std::string("/orvalo/") + key, .arguments = {value}};
    }
    static osc::Message Subscribe() { return {.address = "/orvalo/subscribe", .arguments = {}}; }

    // Members are destroyed in reverse order: the server goes first, while the changes, the
    // application and the desk of the base class still exist.
    QCoreApplication application{argc, argv};
    desk::ControlChanges changes{desk};
    std::unique_ptr<osc::OscServer> server;
};

TEST_F(OscServerTest, aSetChangesTheDeskAndAQueryTellsItInTheFormItWasSetIn) {
    Peer peer;
    const auto answers = Exchange(peer, {Subscribe(),
                                         Set("Volume.Line", osc::Argument::Float(1.0f)),
                                         {.address = "/orvalo/Volume.Line", .arguments = {}},
                                         {.address = "/orvalo/Volume.Line/db", .arguments = {}}});
    EXPECT_EQ(Shown(desk::Line).level, 31);
    // Four messages went out and two answers come back: neither the subscription nor the set
    // produces one. The plain query is answered as a float because this peer set the control as a
    // position.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], Set("Volume.Line", osc::Argument::Float(1.0f)));
    EXPECT_EQ(answers[1], Set("Volume.Line/db", osc::Argument::Float(12.0f)));
}

TEST_F(OscServerTest, aSubscriberHearsAnothersChangesOnceAFrameAndNeverItsOwn) {
    Peer mover;
    Peer watcher;
    Exchange(mover, {Subscribe()});
    Exchange(watcher, {Subscribe()});
    // A solo mutes the other soloing strips: the mover hears those, not its own solo.
    const auto moverHeard =
        Exchange(mover, {Set("Volume.Cd", osc::Argument::Int(3)), Set("Volume.Cd", osc::Argument::Int(4)),
                         Set("Solo.Line", osc::Argument::Int(1))});
    // The mover's exchange has already turned the loop past the frame, so the watcher's messages
    // are waiting in its socket.
    const auto watcherHeard = watcher.Received();
    for (const osc::Message& message : moverHeard) {
        EXPECT_NE(message.address, "/orvalo/Volume.Cd");
        EXPECT_NE(message.address, "/orvalo/Solo.Line");
    }
    // The solo mutes Cd as a consequence. The mover set Cd's volume and not its mute, so this is
    // news to it: the echo is held back per control, not per strip.
    EXPECT_NE(std::find(moverHeard.begin(), moverHeard.end(), Set("Mute.Cd", osc::Argument::Int(1))),
              moverHeard.end());
    const auto count = [&watcherHeard](const char* address) {
        return std::count_if(watcherHeard.begin(), watcherHeard.end(),
                             [address](const osc::Message& m) { return m.address == address; });
    };
    // The two sets may fall into one frame or into two, so one or two messages are right; what
    // counts is that the last one says 4.
    EXPECT_LE(count("/orvalo/Volume.Cd"), 2);
    const auto lastCd = std::find_if(watcherHeard.rbegin(), watcherHeard.rend(),
                                     [](const osc::Message& m) { return m.address == "/orvalo/Volume.Cd"; });
    ASSERT_NE(lastCd, watcherHeard.rend());
    EXPECT_EQ(*lastCd, Set("Volume.Cd", osc::Argument::Int(4)));
    EXPECT_EQ(count("/orvalo/Solo.Line"), 1);
    EXPECT_EQ(Shown(desk::Cd).level, 4);
    EXPECT_TRUE(Shown(desk::Line).solo);
}

TEST_F(OscServerTest, anothersChangeOfAControlUnderTheSubscribersHandWaitsUntilItLetsGo) {
    Peer mover;
    Exchange(mover, {Subscribe()});
    // Started before the set arrives, so it runs out before the hand lets go.
    const QDeadlineTimer letGo(osc::OscServer::kMovingMs);
    Exchange(mover, {Set("Volume.Cd", osc::Argument::Int(3))});
    desk.SetLevel(desk::Cd, 9);
    // More than three frames have passed since the desk changed to 9, and the mover has still been
    // told nothing.
    EXPECT_TRUE(Exchange(mover, {}).empty());
    std::vector<osc::Message> heard;
    EXPECT_TRUE(RunUntil([&] {
        const auto more = mover.Received();
        heard.insert(heard.end(), more.begin(), more.end());
        return !heard.empty();
    }));
    // The timer started before the set was sent, so a message that came before the hold was over
    // would find it still running.
    EXPECT_TRUE(letGo.hasExpired());
    // One message with the value at the time of letting go; the 3 the mover sent does not come
    // back.
    EXPECT_EQ(heard, std::vector{Set("Volume.Cd", osc::Argument::Int(9))});
}

TEST_F(OscServerTest, aValueTheDeskDidNotTakeGoesBackToTheMover) {
    Peer mover;
    // The record source is left only by choosing another: Cd stays selected.
    Exchange(mover,
             {Subscribe(), Set("Record.Cd", osc::Argument::Int(1)), Set("Record.Cd", osc::Argument::Int(0))});
    // The result of the exchange above is dropped, so the test counts on the correction arriving
    // after it, once the control is no longer held. The mover believes 0 while the desk kept 1,
    // and without this message the two would stay apart.
    std::vector<osc::Message> heard;
    EXPECT_TRUE(RunUntil([&] {
        const auto more = mover.Received();
        heard.insert(heard.end(), more.begin(), more.end());
        return !heard.empty();
    }));
    EXPECT_EQ(heard, std::vector{Set("Record.Cd", osc::Argument::Int(1))});
    EXPECT_TRUE(desk.State().Records(desk::Cd));
}

TEST_F(OscServerTest, changesInOneFrameReachASubscriberAsOneMessageWithTheLastValue) {
    Peer watcher;
    Exchange(watcher, {Subscribe()});
    // No events are handled between these calls, so all ten changes wait together and only the
    // last level, 9, is sent.
    for (int level = 0; level < 10; ++level) {
        desk.SetLevel(desk::Aux, level);
    }
    const auto heard = Exchange(watcher, {});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], Set("Volume.Aux", osc::Argument::Int(9)));
}

TEST_F(OscServerTest, aNamedReplyPortGetsTheSubscribersChangesAndAnswers) {
    Peer sender;
    Peer listener;
    // The port travels as an argument, so the server answers the listener although the packets
    // come from the sender's socket.
    sender.Send(server->Port(),
                {.address = "/orvalo/subscribe", .arguments = {osc::Argument::Int(listener.Port())}});
    sender.Send(server->Port(), {.address = "/orvalo/label/Cd", .arguments = {}});
    std::vector<osc::Message> heard;
    // Collects into the shared list and is content with the first arrival; the list is cleared
    // between the two uses so that each comparison sees only its own message.
    const auto hear = [&] {
        const auto more = listener.Received();
        heard.insert(heard.end(), more.begin(), more.end());
        return !heard.empty();
    };
    EXPECT_TRUE(RunUntil(hear));
    EXPECT_EQ(heard, std::vector{osc::LabelMessage(desk::Cd, Shown(desk::Cd).label)});
    heard.clear();
    desk.SetMute(desk::Video, true);
    EXPECT_TRUE(RunUntil(hear));
    EXPECT_EQ(heard, std::vector{Set("Mute.Video", osc::Argument::Int(1))});
    // Neither the answer nor the change went to the port the requests came from.
    EXPECT_TRUE(sender.Received().empty());
}

// A sender address from the block reserved for documentation, so it belongs to no real host. It is
// written into the endpoint's general address storage as IPv4, and the length has to be set to
// match.
osc::Endpoint Stranger(int number) {
    osc::Endpoint stranger;
    auto& v4 = reinterpret_cast<sockaddr_in&>(stranger.address);
    v4.sin_family = AF_INET;
    v4.sin_port = htons(9000);
    inet_pton(AF_INET, ("192.0.2." + std::to_string(number)).c_str(), &v4.sin_addr);
    stranger.length = sizeof v4;
    return stranger;
}

TEST_F(OscServerTest, aSenderOfAnotherComputerIsListedAndIgnoredUntilAllowed) {
    const std::vector<std::uint8_t> packet = osc::WriteMessage(Set("Mute.Line", osc::Argument::Int(1)));
    int listed = 0;
    QObject::connect(server.get(), &osc::OscServer::heardSendersChanged, [&listed] { ++listed; });
    // A flood of strangers is told once, the latest of them first.
    for (int number = 1; number <= 40; ++number) {
        // Calls Take directly, as if the packet had come from that address.
        server->Take(packet, Stranger(number));
    }
    // Number 7 is heard again after 40, so it has to move to the front and push 40 to second
    // place.
    server->Take(packet, Stranger(7));
    EXPECT_TRUE(RunUntil([&listed] { return listed > 0; }));
    Peer local;
    // Keeps the loop turning for some more frames, so that a second signal would have the time to
    // show up in the count.
    Exchange(local, {});
    EXPECT_EQ(listed, 1);
    const QStringList heard = server->HeardSenders();
    // Forty different senders were heard, yet the list stops at kMaxHeard.
    ASSERT_EQ(std::size_t(heard.size()), osc::OscServer::kMaxHeard);
    EXPECT_EQ(heard.front(), QStringLiteral("192.0.2.7"));
    EXPECT_EQ(heard[1], QStringLiteral("192.0.2.40"));
    EXPECT_FALSE(Shown(desk::Line).mute);

    // Allowing a sender takes it off the list of those heard, and the same packet that was ignored
    // before now mutes the strip at once, without a turn of the event loop.
    server->SetAllowed({QStringLiteral("192.0.2.7")});
    EXPECT_FALSE(server->HeardSenders().contains(QStringLiteral("192.0.2.7")));
    server->Take(packet, Stranger(7));
    EXPECT_TRUE(Shown(desk::Line).mute);
}

// Builds its own application, card and desk instead of using the fixture, because the fixture's
// constructor already starts a server with default settings. It goes through a host name, a port
// in use and IPv6 in turn, reusing one settings object, so each step has to set the fields it
// depends on.
TEST(OscServerListenTest, listensOnTheAddressChosenAndNamesWhyItCannot) {
    QCoreApplication application(argc, argv);
    FakeCard card;
    FakeCard::Install install{card};
    desk::Desk desk{install.codec};
    desk::ControlChanges changes{desk};
    osc::OscSettings settings;
    settings.port = 0;
    QString error;
    settings.address = QStringLiteral("localhost");
    // Host names are not looked up; the address has to be written as a number.
    EXPECT_FALSE(osc::OscServer::Listen(desk, changes, settings, error));
    EXPECT_EQ(error, QStringLiteral("'localhost' is no IP address"));
    // A port another socket holds.
    settings.address = QStringLiteral("127.0.0.1");
    // Stays alive to the end of the test, so its port is still taken when the second server asks
    // for it.
    const std::unique_ptr<osc::OscServer> first = osc::OscServer::Listen(desk, changes, settings, error);
    ASSERT_TRUE(first);
    settings.port = first->Port();
    EXPECT_FALSE(osc::OscServer::Listen(desk, changes, settings, error));
    EXPECT_EQ(error, QStringLiteral("127.0.0.1 port %1: Address already in use").arg(settings.port));
    // Back to a free port, or the next attempt would ask for the number the first server uses.
    settings.port = 0;

    settings.address = QStringLiteral("::1");
    const std::unique_ptr<osc::OscServer> server = osc::OscServer::Listen(desk, changes, settings, error);
    if (!server) {
        // Leaves the test here, marked as skipped, on a machine without IPv6 loopback.
        GTEST_SKIP() << "no IPv6 loopback here: " << error.toStdString();
    }
    const int peer = ::socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in6 to{};
    to.sin6_family = AF_INET6;
    to.sin6_addr = in6addr_loopback;
    to.sin6_port = htons(server->Port());
    const std::vector<std::uint8_t> ask = osc::WriteMessage({.address = "/orvalo/Mute.Cd", .arguments = {}});
    ::sendto(peer, ask.data(), ask.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    pollfd answer{peer, POLLIN, 0};
    const QDeadlineTimer limit(5000);
    // Polls without waiting and turns the event loop in between, since the server can only answer
    // while this thread runs its events.
    while (::poll(&answer, 1, 0) == 0 && !limit.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    std::array<std::uint8_t, 256> buffer;
    // This socket was made blocking, so the flag matters: with no answer after five seconds, recv
    // returns at once and the check below fails instead of the test hanging.
    const ssize_t size = ::recv(peer, buffer.data(), buffer.size(), MSG_DONTWAIT);
    ::close(peer);
    ASSERT_GT(size, 0);
    const auto read = osc::ReadPacket(std::span(buffer.data(), std::size_t(size)));
    ASSERT_TRUE(read);
    // No form was asked for and none was set before, so the answer comes in units: an integer 0
    // for a mute that is off.
    EXPECT_EQ(read->front(),
              (osc::Message{.address = "/orvalo/Mute.Cd", .arguments = {osc::Argument::Int(0)}}));
}

} // namespace
