/*
 * Drives Pairing on a clock that reads the member now, so lifetimes and waits pass by adding
 * milliseconds, without sleeping. A code is issued and then taken, tokens and their hashes come
 * from static functions, and failures are counted for each address until a success.
 */
#include "remote/server/Pairing.h"

#include <QCryptographicHash>
#include <QSet>
#include <gtest/gtest.h>

// Pairing codes and tokens, and the slow-down of wrong guesses, on a clock the test advances.
namespace {

using remote::Pairing;

class PairingTest : public ::testing::Test {
protected:
    // Declared before pairing, whose clock reads it anew at each call; raising it is all a test
    // does to let time pass.
    qint64 now = 1'000'000;
    Pairing pairing{[this] { return now; }};
};

TEST_F(PairingTest, aCodeWorksOnceAndOnlyForFiveMinutes) {
    const QString code = pairing.NewCode();
    EXPECT_EQ(code.size(), Pairing::kCodeLength);
    EXPECT_TRUE(pairing.TakeCode(code.toLower())) << "typed in small letters on a phone";
    EXPECT_FALSE(pairing.TakeCode(code)) << "used up";

    const QString late = pairing.NewCode();
    // Exactly at the end of its lifetime a code has already expired.
    now += Pairing::kCodeLifetimeMs;
    EXPECT_FALSE(pairing.TakeCode(late));
    EXPECT_FALSE(pairing.TakeCode(QString()));
}

TEST_F(PairingTest, tokensAreRandomWithAtLeast128BitsAndHashedWithSha256) {
    QSet<QString> tokens;
    for (int i = 0; i < 100; ++i) {
        const QString token = Pairing::NewToken();
        // The token is decoded first, as 128 bits means 16 bytes of data and not 16 characters of
        // text.
        EXPECT_GE(QByteArray::fromBase64(token.toLatin1(), QByteArray::Base64UrlEncoding).size(), 16);
        tokens.insert(token);
    }
    EXPECT_EQ(tokens.size(), 100);
    const QString token = *tokens.begin();
    EXPECT_EQ(Pairing::HashOf(token),
              QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
    EXPECT_NE(Pairing::HashOf(token), token.toLatin1());
}

TEST_F(PairingTest, wrongGuessesWaitLongerEachTimeButNeverLockOutLoopbackForMoreThanFourSeconds) {
    struct Case {
        bool loopback;
        std::vector<qint64> waits; // after each failure
    };
    // Three failures cost nothing, the fourth 500 ms, and each further one doubles the wait up to
    // a limit. Loopback stops at 4000; elsewhere 32000 would become 64000 and is held at 60000.
    // The clock stands still between failures, so WaitOf gives the full wait.
    const Case cases[] = {
        {true, {0, 0, 0, 500, 1000, 2000, 4000, 4000, 4000}},
        {false, {0, 0, 0, 500, 1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000}},
    };
    for (const Case& c : cases) {
        const QString address = c.loopback ? QStringLiteral("127.0.0.1") : QStringLiteral("192.0.2.7");
        for (std::size_t failure = 0; failure < c.waits.size(); ++failure) {
            pairing.Failed(address, c.loopback);
            EXPECT_EQ(pairing.WaitOf(address), c.waits[failure]) << address.toStdString() << " " << failure;
        }
        EXPECT_EQ(pairing.WaitOf(QStringLiteral("127.0.0.2")), 0) << "other addresses never wait for it";
        now += c.waits.back();
        EXPECT_EQ(pairing.WaitOf(address), 0);
        pairing.Succeeded(address);
        // The first failure after a success is again one of the three free ones.
        pairing.Failed(address, c.loopback);
        EXPECT_EQ(pairing.WaitOf(address), 0) << "a success starts the count again";
    }
}

} // namespace
