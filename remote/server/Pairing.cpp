#include "remote/server/Pairing.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <algorithm>

namespace remote {

namespace {

// Without 0/O, 1/I/L: a code read off a screen and typed on a phone.
constexpr char kCodeAlphabet[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr int kTokenBytes = 32;
// Free tries before the waits begin, the first wait, and the longest.
constexpr int kFreeFailures = 3;
constexpr qint64 kFirstWaitMs = 500;
constexpr qint64 kLoopbackLongestWaitMs = 4000;
constexpr qint64 kNetworkLongestWaitMs = 60000;
// An address tracked for slow-down: the table forgets the oldest beyond this, so it cannot grow without end.
constexpr int kTrackedAddresses = 1024;

} // namespace

Pairing::Pairing(Clock clock) : clock_(std::move(clock)) {}

qint64 Pairing::Now() const {
    return clock_ ? clock_() : QDeadlineTimer::current().deadline();
}

QString Pairing::NewCode() {
    const qint64 now = Now();
    codes_.removeIf([now](const OpenCode& open) { return open.expires <= now; });
    while (codes_.size() >= kMaxOpenCodes) {
        codes_.removeFirst();
    }
    QString code;
    const int letters = int(sizeof kCodeAlphabet) - 1;
    for (int i = 0; i < kCodeLength; ++i) {
        code.append(QLatin1Char(kCodeAlphabet[QRandomGenerator::system()->bounded(letters)]));
    }
    codes_.append({code, now + kCodeLifetimeMs});
    return code;
}

bool Pairing::TakeCode(const QString& code) {
    const qint64 now = Now();
    const QString wanted = code.toUpper();
    for (qsizetype i = 0; i < codes_.size(); ++i) {
        if (codes_[i].code == wanted && codes_[i].expires > now) {
            codes_.removeAt(i);
            return true;
        }
    }
    return false;
}

QString Pairing::NewToken() {
    QByteArray bytes(kTokenBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray Pairing::HashOf(const QString& token) {
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
}

qint64 Pairing::WaitOf(const QString& address) const {
    const auto found = failures_.constFind(address);
    return found == failures_.constEnd() ? 0 : std::max<qint64>(0, found->until - Now());
}

void Pairing::Failed(const QString& address, bool loopback) {
    if (!failures_.contains(address) && failures_.size() >= kTrackedAddresses) {
        failures_.erase(failures_.begin());
    }
    Failures& failures = failures_[address];
    ++failures.count;
    if (failures.count <= kFreeFailures) {
        return;
    }
    const int doublings = std::min(failures.count - kFreeFailures - 1, 16);
    const qint64 longest = loopback ? kLoopbackLongestWaitMs : kNetworkLongestWaitMs;
    failures.until = Now() + std::min(kFirstWaitMs << doublings, longest);
}

void Pairing::Succeeded(const QString& address) {
    failures_.remove(address);
}

} // namespace remote
