#pragma once

#include <string>
#include <string_view>
#include <vector>

// The language the program speaks, chosen from the desktop's locale as gettext chooses a message catalogue,
// so that Orvalo speaks the language every other program of the session speaks.
namespace platform {

// The locale variables that name a language, as the process environment holds them (empty when unset).
struct LocaleVariables {
    std::string language;   // LANGUAGE: a list of languages by preference, separated by colons
    std::string lcAll;      // LC_ALL
    std::string lcMessages; // LC_MESSAGES
    std::string lang;       // LANG

    static LocaleVariables OfProcess();
};

// The first language of `shipped` (names such as "de" or "pt_BR") the desktop asks for, or an empty string
// for the program's own English texts. The locale is the first of LC_ALL, LC_MESSAGES and LANG that is set;
// LANGUAGE's list is tried before it, unless that locale is exactly C or POSIX, which asks for the
// untranslated texts (as gettext does; C.UTF-8 does not). Each name is tried whole without its codeset and modifier ("de_AT.UTF-8@euro"
// as "de_AT"), then as its language alone ("de"). English, C and POSIX end the search with the source
// texts; a language nobody ships is passed over for the next one.
std::string ChooseLanguage(const LocaleVariables& locale, const std::vector<std::string>& shipped);

} // namespace platform
