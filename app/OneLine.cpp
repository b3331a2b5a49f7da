#include "app/OneLine.h"

namespace app {

namespace {

QString Escape(char32_t code) {
    switch (code) {
    case U'\n':
        return QStringLiteral("\\n");
    case U'\r':
        return QStringLiteral("\\r");
    case U'\t':
        return QStringLiteral("\\t");
    case U'\x1b':
        return QStringLiteral("\\e");
    default:
        break;
    }
    const int width = code <= 0xff ? 2 : 4;
    return (width == 2 ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
           QString::number(code, 16).rightJustified(width, QLatin1Char('0'));
}

// C0 and C1 controls and DEL, and the Unicode line and paragraph separators, which end a line as well.
bool BreaksTheLine(QChar character) {
    return character.category() == QChar::Other_Control || character == QChar::LineSeparator ||
           character == QChar::ParagraphSeparator;
}

} // namespace

QString OneLine(const QString& text) {
    QString line;
    line.reserve(text.size());
    for (const QChar character : text) {
        if (BreaksTheLine(character)) {
            line += Escape(character.unicode());
        } else {
            line += character;
        }
    }
    return line;
}

} // namespace app
