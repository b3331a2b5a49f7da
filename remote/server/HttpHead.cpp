/*
 * Reads HTTP request heads, tests them against the server's own names, and builds the answers, all
 * without touching a socket. The caller finds the end of the head with HeadEnd, passes that much
 * to ParseHead, and checks Host and Origin against the list OwnHosts made when listening began.
 * AnswerFile then maps the path to one of a fixed set of built-in page files. Answer writes each
 * response with the same protective headers.
 */
#include "remote/server/HttpHead.h"

#include <QFile>
#include <QHostAddress>

namespace remote::http {

namespace {

struct PageFile {
    const char* path;
    const char* resource;
    const char* type;
};

// Every file the page needs, and nothing else.
constexpr PageFile kPageFiles[] = {
    {.path = "/", .resource = ":/remote/index.html", .type = "text/html; charset=utf-8"},
    {.path = "/index.html", .resource = ":/remote/index.html", .type = "text/html; charset=utf-8"},
    {.path = "/remote.css", .resource = ":/remote/remote.css", .type = "text/css; charset=utf-8"},
    {.path = "/remote.js", .resource = ":/remote/remote.js", .type = "text/javascript; charset=utf-8"},
};

const char* Reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 421:
        return "Misdirected Request";
    case 431:
        return "Request Header Fields Too Large";
    case 503:
        return "Service Unavailable";
    default:
        return "Error";
    }
}

bool IsLoopback(const QString& address) {
    const QHostAddress host(address);
    return host.isLoopback();
}

QString WithPort(const QString& host, quint16 port) {
    return host + QLatin1Char(':') + QString::number(port);
}

} // namespace

QByteArray Head::Path() const {
    // The query plays no part in choosing a file: "/remote.js?v=2" gives "/remote.js".
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target : target.left(query);
}

bool Head::AsksUpgrade() const {
    return Field("upgrade").toLower() == "websocket";
}

qsizetype HeadEnd(const QByteArray& received) {
    const qsizetype end = received.indexOf("\r\n\r\n");
    // Counts the blank line in: for "GET / HTTP/1.1" and nothing more, the mark is found at 14 and
    // 18 is returned. -1 means the head is still incomplete.
    return end < 0 ? -1 : end + 4;
}

std::optional<Head> ParseHead(const QByteArray& text) {
    const QList<QByteArray> lines = text.split('\n');
    const QList<QByteArray> request = lines.value(0).trimmed().split(' ');
    // Exactly three words are required, so a doubled space is refused. So is a target that is a
    // full URL, since it must begin with a slash.
    if (request.size() != 3 || !request[2].startsWith("HTTP/1.") || !request[1].startsWith('/')) {
        return std::nullopt;
    }
    Head head;
    head.method = request[0];
    head.target = request[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty()) {
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            return std::nullopt;
        }
        const QByteArray name = line.left(colon).trimmed().toLower();
        // The first of several fields with the same name counts; later ones are ignored. Names are
        // stored in lower case, so lookups must use lower case too.
        if (!head.fields.contains(name)) {
            head.fields.insert(name, line.mid(colon + 1).trimmed());
        }
    }
    return head;
}

QStringList OwnHosts(const QString& address, quint16 port) {
    const QHostAddress host(address);
    // An IPv6 address goes in brackets, as in a Host field, to keep its colons apart from the
    // port's.
    const QString shown = host.protocol() == QAbstractSocket::IPv6Protocol
                              ? QLatin1Char('[') + host.toString() + QLatin1Char(']')
                              : host.toString();
    QStringList hosts{WithPort(shown, port)};
    if (IsLoopback(address)) {
        for (const char* name : {"localhost", "127.0.0.1", "[::1]"}) {
            if (!hosts.contains(WithPort(QLatin1String(name), port))) {
                hosts.append(WithPort(QLatin1String(name), port));
            }
        }
    }
    return hosts;
}

bool IsOwnHost(const QStringList& ownHosts, const QByteArray& host) {
    // The port is part of the comparison, so a Host without it does not match.
    return ownHosts.contains(QString::fromLatin1(host), Qt::CaseInsensitive);
}

bool IsOwnOrigin(const QStringList& ownHosts, const QByteArray& origin, bool present) {
    // Browsers send an Origin with a WebSocket handshake, while other clients may leave it out.
    // One that is present but empty or "null" is refused.
    if (!present) {
        return true;
    }
    const QByteArray scheme = "http://";
    return origin.startsWith(scheme) && IsOwnHost(ownHosts, origin.mid(scheme.size()));
}

QByteArray Answer(int status, const QByteArray& contentType, const QByteArray& body, bool withBody) {
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + ' ' + Reason(status) + "\r\n";
    answer += "Content-Type: " + contentType + "\r\n";
    // The length is that of the full body even when it is left out, as an answer to HEAD should
    // state it.
    answer += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    answer += "Content-Security-Policy: default-src 'self'; frame-ancestors 'none'; base-uri 'none'; "
              "form-action 'none'\r\n";
    answer += "X-Content-Type-Options: nosniff\r\n";
    answer += "Referrer-Policy: no-referrer\r\n";
    answer += "X-Frame-Options: DENY\r\n";
    answer += "Cache-Control: no-store\r\n";
    if (status == 405) {
        answer += "Allow: GET, HEAD\r\n";
    }
    answer += "Connection: close\r\n\r\n";
    if (withBody) {
        answer += body;
    }
    return answer;
}

QByteArray AnswerFile(const Head& head) {
    const bool get = head.method == "GET";
    if (!get && head.method != "HEAD") {
        return Answer(405, "text/plain; charset=utf-8", "Only GET and HEAD.\n", true);
    }
    const QByteArray path = head.Path();
    for (const PageFile& file : kPageFiles) {
        // The path is only compared with the table and never becomes part of a file name, so a
        // request cannot reach other resources. One that will not open ends in the 404 below.
        if (path == file.path) {
            QFile resource(QLatin1String(file.resource));
            if (!resource.open(QIODevice::ReadOnly)) {
                break;
            }
            return Answer(200, file.type, resource.readAll(), get);
        }
    }
    return Answer(404, "text/plain; charset=utf-8", "Not found.\n", get);
}

} // namespace remote::http
