/*
 * Calls the functions of remote::http with literal request heads, addresses and origins, so no
 * connection is opened. HeadEnd finds where a head stops and ParseHead reads it into method, path
 * and fields. OwnHosts turns the listening address and port into the list of names that both
 * IsOwnHost and IsOwnOrigin compare with, and Answer builds the bytes of a response.
 */
#include "remote/server/HttpHead.h"

#include <gtest/gtest.h>

// What the server judges on a request's head: its form, whether its Host and Origin are the page's own,
// and which of the page's files it gets.
namespace {

using namespace remote::http;

TEST(HttpHeadTest, aHeadIsReadOnlyWhenItIsAnHttpRequest) {
    // The path comes without its query, fields are found whatever their case, and the spaces and
    // capitals around and in WebSocket do not matter.
    const auto head =
        ParseHead("GET /remote.js?x=1 HTTP/1.1\r\nHost: a:1\r\nHOST: b:2\r\nUpgrade:  WebSocket \r\n\r\n");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->method, "GET");
    EXPECT_EQ(head->Path(), "/remote.js");
    EXPECT_EQ(head->Field("host"), "a:1") << "the first of repeated fields";
    EXPECT_TRUE(head->AsksUpgrade());
    // Each head breaks one rule: the version, the path's leading slash, the colon of a field,
    // single spaces in the request line, and a request line at all.
    for (const char* bad : {"GET / HTTP/2\r\n\r\n", "GET remote.js HTTP/1.1\r\n\r\n",
                            "GET / HTTP/1.1\r\nno colon\r\n\r\n", "GET  /  HTTP/1.1\r\n\r\n", "\r\n\r\n"}) {
        EXPECT_FALSE(ParseHead(bad)) << bad;
    }
    // Without the blank line the head is incomplete and gives -1. With it the result is the offset
    // just after: 14 characters and two line ends of 2 make 18, where "rest" begins.
    EXPECT_EQ(HeadEnd("GET / HTTP/1.1\r\n"), -1);
    EXPECT_EQ(HeadEnd("GET / HTTP/1.1\r\n\r\nrest"), 18);
}

TEST(HttpHeadTest, onlyTheListeningNameAndOnLoopbackTheLoopbackNamesAreTheServersOwn) {
    struct Case {
        const char* address;
        const char* host;
        bool own;
    };
    // The whole text has to match, port included, though not its case. Listening on loopback
    // admits the three loopback names, and an IPv6 address is written in brackets.
    const Case cases[] = {
        {"127.0.0.1", "127.0.0.1:8470", true},
        {"127.0.0.1", "LOCALHOST:8470", true},
        {"127.0.0.1", "[::1]:8470", true},
        {"127.0.0.1", "127.0.0.1", false},
        {"127.0.0.1", "127.0.0.1:8471", false},
        {"127.0.0.1", "evil.example:8470", false},
        {"127.0.0.1", "127.0.0.1.evil.example:8470", false},
        {"::1", "[::1]:8470", true},
        {"::1", "localhost:8470", true},
        {"192.168.1.20", "192.168.1.20:8470", true},
        // From the network, a name the browser resolved to the desk is another site's (DNS rebinding).
        {"192.168.1.20", "localhost:8470", false},
        {"192.168.1.20", "127.0.0.1:8470", false},
        {"fd00::5", "[fd00::5]:8470", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOwnHost(OwnHosts(QLatin1String(c.address), 8470), c.host), c.own)
            << c.address << " " << c.host;
    }
}

TEST(HttpHeadTest, anOriginMustBeThePagesOwnOverPlainHttp) {
    const QStringList own = OwnHosts(QStringLiteral("127.0.0.1"), 8470);
    EXPECT_TRUE(IsOwnOrigin(own, "http://127.0.0.1:8470", true));
    EXPECT_TRUE(IsOwnOrigin(own, "http://localhost:8470", true));
    // The last argument tells an absent Origin from an empty one: "" passes with false and is
    // refused with true below.
    EXPECT_TRUE(IsOwnOrigin(own, "", false)) << "a program, which still needs a token";
    for (const char* origin : {"", "null", "https://127.0.0.1:8470", "http://127.0.0.1:8470/",
                               "http://evil.example", "file://", "http://127.0.0.1:8470.evil.example"}) {
        EXPECT_FALSE(IsOwnOrigin(own, origin, true)) << origin;
    }
}

TEST(HttpHeadTest, everyAnswerCarriesTheSecurityFields) {
    for (const int status : {200, 404, 405, 421}) {
        const QByteArray answer = Answer(status, "text/plain", "x", true);
        EXPECT_TRUE(answer.contains("Content-Security-Policy: default-src 'self'; frame-ancestors 'none'"))
            << status;
        EXPECT_TRUE(answer.contains("X-Content-Type-Options: nosniff"));
        EXPECT_TRUE(answer.contains("Referrer-Policy: no-referrer"));
    }
    // The last argument decides whether the body is sent; without it the answer stops at the blank
    // line.
    EXPECT_TRUE(Answer(200, "text/plain", "body", false).endsWith("\r\n\r\n")) << "HEAD: no body";
}

} // namespace
