#include "app/LineSocket.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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
    const int peer = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    ASSERT_EQ(::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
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

} // namespace
