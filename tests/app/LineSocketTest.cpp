#include "app/LineSocket.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <future>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kPatienceMs = 20000;

// Asks from another thread, as a later start does from its own process, while this thread's event loop
// serves.
std::optional<QString> AskWhileServing(const QString& path, const QString& request) {
    std::future<std::optional<QString>> answer = std::async(
        std::launch::async, [&] { return app::AskLine(path, request, QDeadlineTimer(kPatienceMs)); });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, kPatienceMs));
    return answer.get();
}

// A connected peer of the server at `path` that does nothing unless told; -1 when it cannot connect.
int Connect(const QString& path) {
    const int peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    if (::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(peer);
        return -1;
    }
    return peer;
}

// Whether the server has hung up on `peer` (the end of the stream is there to read, with nothing before it).
bool HungUp(int peer) {
    char byte;
    return ::recv(peer, &byte, 1, MSG_DONTWAIT) == 0;
}

class LineSocketTest : public testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("desk.socket"));
    QStringList heard;
    app::LineServer server{[this](const QString& request) {
        heard << request;
        return QStringLiteral("answer to ") + request;
    }};
};

TEST_F(LineSocketTest, eachRequestLineGetsItsAnswerLineFromASocketOnlyItsUserCanUse) {
    // A file left where the socket goes (a desk that crashed) is replaced.
    QFile left(path);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    QString error;
    ASSERT_TRUE(server.Listen(path, error)) << error.toStdString();
    EXPECT_EQ(QFileInfo(path).permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());

    EXPECT_EQ(AskWhileServing(path, QStringLiteral("show")), QStringLiteral("answer to show"));
    EXPECT_EQ(AskWhileServing(path, QStringLiteral("  café  ")), QStringLiteral("answer to café"));
    EXPECT_EQ(heard, (QStringList{QStringLiteral("show"), QStringLiteral("café")}));
}

TEST_F(LineSocketTest, nothingListeningIsNoAnswer) {
    EXPECT_EQ(app::AskLine(path, QStringLiteral("show"), QDeadlineTimer(kPatienceMs)), std::nullopt);
    EXPECT_EQ(
        app::AskLine(QString(200, QLatin1Char('x')), QStringLiteral("show"), QDeadlineTimer(kPatienceMs)),
        std::nullopt);
}

TEST_F(LineSocketTest, aPeerThatNeverEndsItsLineIsHungUpOnAndTheServerGoesOn) {
    QString error;
    ASSERT_TRUE(server.Listen(path, error)) << error.toStdString();
    const int peer = Connect(path);
    ASSERT_GE(peer, 0);
    const QByteArray endless(64 * 1024, 'x');
    std::future<void> sending = std::async(std::launch::async, [&] {
        (void)::send(peer, endless.constData(), std::size_t(endless.size()), MSG_NOSIGNAL);
    });
    // The server hangs up: the peer reads the end of the stream, with no answer before it.
    std::future<ssize_t> reading = std::async(std::launch::async, [&] {
        char answer[16];
        return ::recv(peer, answer, sizeof answer, 0);
    });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, kPatienceMs));
    EXPECT_LE(reading.get(), 0);
    sending.get();
    ::close(peer);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(AskWhileServing(path, QStringLiteral("show")), QStringLiteral("answer to show"));
}

// Many idle connections (a program that opens them and waits) cost the desk a few descriptors for a short
// while: the server holds a few peers at most, pushing out the longest waiting, hangs up on silent ones,
// and still answers a start at once.
TEST_F(LineSocketTest, idlePeersAreCappedAndHungUpOnWhileAStartIsStillAnswered) {
    QString error;
    ASSERT_TRUE(server.Listen(path, error)) << error.toStdString();
    std::vector<int> idle;
    for (int i = 0; i < 100; ++i) {
        idle.push_back(Connect(path));
        ASSERT_GE(idle.back(), 0);
    }
    EXPECT_EQ(AskWhileServing(path, QStringLiteral("show")), QStringLiteral("answer to show"));
    EXPECT_GE(std::count_if(idle.begin(), idle.end(), HungUp), 100 - 16) << "more than a few peers held";
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::all_of(idle.begin(), idle.end(), HungUp); }, kPatienceMs))
        << "silent peers kept";
    for (const int peer : idle) {
        ::close(peer);
    }
}

// Peers that write requests and never read their answers fill their sockets; the desk waits for none of
// them, so a start is answered at once however many there are.
TEST_F(LineSocketTest, peersThatNeverReadHoldUpNoStart) {
    QString error;
    ASSERT_TRUE(server.Listen(path, error)) << error.toStdString();
    QByteArray requests;
    for (int i = 0; i < 20000; ++i) {
        requests += "show\n";
    }
    std::vector<int> floods;
    std::vector<std::future<void>> sending;
    for (int i = 0; i < 40; ++i) {
        floods.push_back(Connect(path));
        ASSERT_GE(floods.back(), 0);
        sending.push_back(std::async(std::launch::async, [&requests, flood = floods.back()] {
            (void)::send(flood, requests.constData(), std::size_t(requests.size()), MSG_NOSIGNAL);
        }));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard.size() >= 1000; }, kPatienceMs));
    EXPECT_EQ(AskWhileServing(path, QStringLiteral("show")), QStringLiteral("answer to show"));
    for (std::size_t i = 0; i < floods.size(); ++i) {
        ::shutdown(floods[i], SHUT_RDWR);
        sending[i].get();
        ::close(floods[i]);
    }
}

// With no descriptor left for a new peer, the waiting connection keeps the listening socket readable: the
// server pauses instead of spinning on it, and takes the connection once descriptors are free again.
TEST_F(LineSocketTest, noDescriptorForAPeerPausesTheServerUntilThereIsOne) {
    QString error;
    ASSERT_TRUE(server.Listen(path, error)) << error.toStdString();
    // Everything that runs below without a descriptor to spare runs once before, with them: a sanitizer's
    // first look at a type needs a descriptor of its own.
    EXPECT_EQ(AskWhileServing(path, QStringLiteral("first")), QStringLiteral("answer to first"));
    QEventLoop warmUp;
    QTimer::singleShot(0, &warmUp, &QEventLoop::quit);
    warmUp.exec();
    heard.clear();
    const int waiting = Connect(path);
    ASSERT_GE(waiting, 0);
    ASSERT_EQ(::send(waiting, "show\n", 5, MSG_NOSIGNAL), 5);
    // A second of the event loop alone shows whether it spins; a spinning server wakes it thousands of times.
    QEventLoop second;
    QTimer::singleShot(1000, &second, &QEventLoop::quit);
    int wakeUps = 0;
    const auto counting = QObject::connect(QAbstractEventDispatcher::instance(),
                                           &QAbstractEventDispatcher::awake, [&] { ++wakeUps; });
    rlimit saved{};
    ::getrlimit(RLIMIT_NOFILE, &saved);
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    rlimit none = saved;
    none.rlim_cur = rlim_t(lowestFree);
    ::setrlimit(RLIMIT_NOFILE, &none);
    second.exec();
    ::setrlimit(RLIMIT_NOFILE, &saved);
    QObject::disconnect(counting);
    EXPECT_LT(wakeUps, 100) << "the server spun on the waiting connection";

    EXPECT_TRUE(QTest::qWaitFor([&] { return heard.size() == 1; }, kPatienceMs));
    char answer[32] = {};
    EXPECT_TRUE(QTest::qWaitFor([&] { return ::recv(waiting, answer, sizeof answer - 1, MSG_DONTWAIT) > 0; },
                                kPatienceMs));
    EXPECT_STREQ(answer, "answer to show\n");
    ::close(waiting);
}

} // namespace
