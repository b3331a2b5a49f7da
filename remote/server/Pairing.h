#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

// Pairing codes, tokens and the slow-down of wrong guesses. A code is short, to be typed or scanned: it
// works once, for five minutes. A token is 256 random bits that the device keeps; the desk keeps only its
// SHA-256. Wrong codes or tokens from one address make that address wait before its next try, longer with
// each failure, never more than a few seconds on this computer's own address (so a mistyped code there
// never locks the user out), up to a minute from the network.
namespace remote {

class Pairing {
public:
    // Milliseconds of a monotonic clock; the tests advance their own.
    using Clock = std::function<qint64()>;
    explicit Pairing(Clock clock = {});

    static constexpr qint64 kCodeLifetimeMs = 5 * 60 * 1000;
    static constexpr int kCodeLength = 8;
    static constexpr int kMaxOpenCodes = 8;

    QString NewCode();
    // True once for a code given out less than five minutes ago; the code is then used up.
    bool TakeCode(const QString& code);

    static QString NewToken();
    static QByteArray HashOf(const QString& token);

    // Milliseconds the address must still wait before its next try; 0 when it may try now.
    qint64 WaitOf(const QString& address) const;
    void Failed(const QString& address, bool loopback);
    void Succeeded(const QString& address);

private:
    struct OpenCode {
        QString code;
        qint64 expires;
    };
    struct Failures {
        int count = 0;
        qint64 until = 0;
    };

    qint64 Now() const;

    Clock clock_;
    QList<OpenCode> codes_;
    QHash<QString, Failures> failures_;
};

} // namespace remote
