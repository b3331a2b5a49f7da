#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <optional>

// The page's side of HTTP: a request's head as it arrived, the answer to it, and which hosts and origins
// are the page's own. Only GET and HEAD of the page's own files are served, from a fixed table of
// resources: no path ever reaches the disk.
namespace remote::http {

// A request head is at most this long; a longer one is refused.
inline constexpr int kMaxHeadBytes = 8 * 1024;
inline constexpr char kDeskPath[] = "/desk";

struct Head {
    QByteArray method;
    QByteArray target;                    // as sent, with any query
    QHash<QByteArray, QByteArray> fields; // names lower-cased, values trimmed; the first of repeated names

    QByteArray Path() const; // the target without its query
    QByteArray Field(const char* name) const { return fields.value(QByteArray(name)); }
    bool AsksUpgrade() const;
};

// Where the head ends (one past its blank line) in what has arrived, or -1 while it has not.
qsizetype HeadEnd(const QByteArray& received);
// nullopt for a head that is no HTTP/1.x request.
std::optional<Head> ParseHead(const QByteArray& head);

// The names under which the page is its own: the listening address and port, and on loopback the
// loopback names ("localhost", "127.0.0.1", "[::1]") with the port. A browser sends one of them as Host
// and, with "http://" before it, as Origin; anything else is another site or a rebound DNS name.
QStringList OwnHosts(const QString& address, quint16 port);
bool IsOwnHost(const QStringList& ownHosts, const QByteArray& host);
// An absent Origin is a program, not a page in a browser; it still needs a token.
bool IsOwnOrigin(const QStringList& ownHosts, const QByteArray& origin, bool present);

// A complete answer: status line, the security fields, and the body unless the method was HEAD.
QByteArray Answer(int status, const QByteArray& contentType, const QByteArray& body, bool withBody);
// The answer to a request for the page: one of its files, else 404; a method other than GET or HEAD, 405.
QByteArray AnswerFile(const Head& head);

} // namespace remote::http
