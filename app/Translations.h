#pragma once

#include "platform/Language.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTranslator;

namespace app {

// The languages Orvalo ships, by the names of their catalogues ("de", "fr", ...).
QStringList ShippedLanguages();

// `source` of `context` in the desktop's language, for a text needed before the application object exists
// or while it is being made, when no translator can be installed.
QString TranslateWithoutApplication(const char* context, const char* source);

// The program's texts and Qt's own (its dialogs' buttons and titles) in the desktop's language, for as long
// as the object lives. An English or unknown locale installs nothing: the source texts are English.
// Needs the application object.
class Translations {
public:
    explicit Translations(const platform::LocaleVariables& locale = platform::LocaleVariables::OfProcess());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language chosen, empty for English.
    QString language() const { return language_; }

private:
    void Install(const QString& catalogue, const QString& folder);

    QString language_;
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

} // namespace app
