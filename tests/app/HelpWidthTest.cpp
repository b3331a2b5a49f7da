/*
 * Builds the usage text once for English and once for each shipped language, and measures its
 * lines in UTF-16 units, not in bytes.
 */
#include "app/CommandLine.h"
#include "app/Translations.h"

#include <gtest/gtest.h>

// --help is read in a terminal of 80 columns, in every language the program speaks.
namespace {

TEST(HelpWidthTest, everyLineFitsEightyColumnsInEveryLanguage) {
    const QStringList languages = QStringList{QStringLiteral("en")} + app::ShippedLanguages();
    // Without a shipped language the loop would check English alone and still pass.
    ASSERT_GT(languages.size(), 1);
    for (const QString& language : languages) {
        const app::Translations translations(platform::LocaleVariables{language.toStdString(), "", "", ""});
        // English reports an empty name; a translation that failed to load must not pass as
        // English text.
        ASSERT_EQ(translations.language(), language == QLatin1String("en") ? QString() : language);
        const QStringList lines = app::UsageText(QStringLiteral("orvalo")).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            EXPECT_LE(line.size(), 80) << language.toStdString() << ": " << line.toStdString();
        }
    }
}

} // namespace
