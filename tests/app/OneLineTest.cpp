#include "app/OneLine.h"

#include <gtest/gtest.h>

// A refusal quotes what the user typed; whatever that holds, the refusal stays one line of plain text.
namespace {

TEST(OneLineTest, controlCharactersAreWrittenAsTheirEscapes) {
    struct Case {
        QString text;
        const char* line;
    };
    const Case cases[] = {
        {QStringLiteral("unknown control 'Volume.Line'"), "unknown control 'Volume.Line'"},
        {QStringLiteral("'Vo\nl' and 'a\r\tb'"), "'Vo\\nl' and 'a\\r\\tb'"},
        {QStringLiteral("\x1b[2J\x01\x7f"), "\\e[2J\\x01\\x7f"},
        {QString(QChar(0x85)) + QChar(0x2028) + QChar(0x2029), "\\x85\\u2028\\u2029"},
        {QStringLiteral("Lautstärke \\n"), "Lautstärke \\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QString line = app::OneLine(c.text);
        EXPECT_EQ(line, QString::fromUtf8(c.line));
        EXPECT_EQ(app::OneLine(line), line);
    }
}

} // namespace
