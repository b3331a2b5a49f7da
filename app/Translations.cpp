/*
 * Picks a language from the catalogues embedded in the program and translates by one of two
 * routes. Both ask ChosenLanguage, and an empty result leaves the source texts in place. A
 * Translations object installs catalogues in the application until it is destroyed;
 * TranslateWithoutApplication loads one into a local translator for a single text and installs
 * nothing.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {
namespace {

// The program's catalogues are built into it (translations/orvalo_<language>.ts).
constexpr char kCatalogueFolder[] = ":/i18n";
constexpr char kCataloguePrefix[] = "orvalo_";

} // namespace

QStringList ShippedLanguages() {
    QStringList languages;
    const QString prefix = QLatin1String(kCataloguePrefix);
    const QStringList catalogues =
        QDir(QLatin1String(kCatalogueFolder)).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& catalogue : catalogues) {
        // Drops the prefix, then the three characters of ".qm": "orvalo_de.qm" becomes "de.qm",
        // then "de".
        languages.append(catalogue.mid(prefix.size()).chopped(3));
    }
    return languages;
}

namespace {

QString ChosenLanguage(const platform::LocaleVariables& locale) {
    std::vector<std::string> shipped;
    for (const QString& language : ShippedLanguages()) {
        shipped.push_back(language.toStdString());
    }
    return QString::fromStdString(platform::ChooseLanguage(locale, shipped));
}

} // namespace

QString TranslateWithoutApplication(const char* context, const char* source) {
    const QString language = ChosenLanguage(platform::LocaleVariables::OfProcess());
    QTranslator translator;
    if (!language.isEmpty() &&
        translator.load(QLatin1String(kCataloguePrefix) + language, QLatin1String(kCatalogueFolder))) {
        const QString translated = translator.translate(context, source);
        // Empty when the catalogue has no entry for this text; the source is then returned below.
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromUtf8(source);
}

Translations::Translations(const platform::LocaleVariables& locale) {
    language_ = ChosenLanguage(locale);
    if (language_.isEmpty()) {
        return;
    }
    // Qt searches the translator installed last first, so the qtbase catalogue is asked before
    // this one.
    Install(QLatin1String(kCataloguePrefix) + language_, QLatin1String(kCatalogueFolder));
    // Qt's own texts (the buttons of boxes, the file dialogs) from the system's Qt translations, where they
    // are installed; QTranslator falls back from "pt_BR" to "pt" by itself.
    Install(QStringLiteral("qtbase_") + language_, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Translations::~Translations() {
    for (const std::unique_ptr<QTranslator>& translator : translators_) {
        QCoreApplication::removeTranslator(translator.get());
    }
}

void Translations::Install(const QString& catalogue, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    // Only a catalogue both loaded and installed is kept for the destructor to remove; otherwise
    // the translator is freed here and its texts stay untranslated.
    if (translator->load(catalogue, folder) && QCoreApplication::installTranslator(translator.get())) {
        translators_.push_back(std::move(translator));
    }
}

} // namespace app
