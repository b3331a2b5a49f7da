#include "platform/Language.h"

#include <gtest/gtest.h>

namespace {

TEST(Language, followsTheDesktopLocaleAsGettextDoes) {
    struct Case {
        const char* what;
        platform::LocaleVariables locale;
        const char* chosen;
    };
    const Case cases[] = {
        {"nothing set", {}, ""},
        {"LANG alone", {"", "", "", "de_DE.UTF-8"}, "de"},
        {"LC_MESSAGES before LANG", {"", "", "fr_FR.UTF-8", "de_DE.UTF-8"}, "fr"},
        {"LC_ALL before LC_MESSAGES", {"", "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}, "es"},
        {"LANGUAGE before the locale", {"fr", "", "", "de_DE.UTF-8"}, "fr"},
        {"LANGUAGE alone", {"es", "", "", ""}, "es"},
        {"LANGUAGE passes over an unshipped language", {"it:es:de", "", "", ""}, "es"},
        {"LANGUAGE of unshipped languages falls back to the locale", {"it:nl", "", "", "fr_CA.UTF-8"}, "fr"},
        {"empty entries of LANGUAGE", {"::de::", "", "", ""}, "de"},
        {"English first in LANGUAGE", {"en_GB:de", "", "", "de_DE.UTF-8"}, ""},
        {"an English locale", {"", "", "", "en_US.UTF-8"}, ""},
        {"C ignores LANGUAGE", {"de", "C", "", ""}, ""},
        {"LANGUAGE before a C.UTF-8 locale", {"de", "", "", "C.UTF-8"}, "de"},
        {"a C.UTF-8 locale alone", {"", "", "", "C.UTF-8"}, ""},
        {"POSIX ignores LANGUAGE", {"fr", "", "POSIX", "de_DE.UTF-8"}, ""},
        {"C overrides a later German locale", {"", "C", "", "de_DE.UTF-8"}, ""},
        {"C in LANGUAGE means the source texts", {"C:de", "", "", ""}, ""},
        {"codeset and modifier", {"", "", "", "de_AT.ISO-8859-15@euro"}, "de"},
        {"a shipped regional variant", {"pt_BR:es", "", "", ""}, "pt_BR"},
        {"an unshipped regional variant", {"pt_PT:es", "", "", ""}, "es"},
        {"an unknown locale", {"", "", "", "xx_YY.UTF-8"}, ""},
        {"a language given without a region", {"", "", "", "es"}, "es"},
    };
    const std::vector<std::string> shipped{"de", "es", "fr", "pt_BR"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::ChooseLanguage(c.locale, shipped), c.chosen);
    }
}

TEST(Language, readsTheProcessEnvironment) {
    setenv("LANGUAGE", "fr:de", 1);
    setenv("LC_ALL", "", 1);
    unsetenv("LC_MESSAGES");
    setenv("LANG", "es_ES.UTF-8", 1);
    const platform::LocaleVariables locale = platform::LocaleVariables::OfProcess();
    EXPECT_EQ(locale.language, "fr:de");
    EXPECT_EQ(locale.lcAll, "");
    EXPECT_EQ(locale.lcMessages, "");
    EXPECT_EQ(locale.lang, "es_ES.UTF-8");
    for (const char* name : {"LANGUAGE", "LC_ALL", "LANG"}) {
        unsetenv(name);
    }
}

} // namespace
