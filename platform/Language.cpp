#include "platform/Language.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// "de_AT.UTF-8@euro" -> "de_AT": the codeset and the modifier do not change the language.
std::string_view WithoutCodesetAndModifier(std::string_view name) {
    return name.substr(0, name.find_first_of(".@"));
}

bool IsUntranslated(std::string_view name) {
    const std::string_view bare = WithoutCodesetAndModifier(name);
    return bare == "C" || bare == "POSIX";
}

// Only the plain C and POSIX locales set the language aside; C.UTF-8, the default of many systems and
// containers, merely chooses the character set.
bool SetsLanguageAside(std::string_view locale) {
    return locale == "C" || locale == "POSIX";
}

std::vector<std::string_view> Split(std::string_view list, char separator) {
    std::vector<std::string_view> parts;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(separator), list.size());
        if (end > 0) {
            parts.push_back(list.substr(0, end));
        }
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return parts;
}

} // namespace

LocaleVariables LocaleVariables::OfProcess() {
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

std::string ChooseLanguage(const LocaleVariables& locale, const std::vector<std::string>& shipped) {
    std::string_view messages = locale.lcAll;
    for (const std::string* next : {&locale.lcMessages, &locale.lang}) {
        if (messages.empty()) {
            messages = *next;
        }
    }
    if (SetsLanguageAside(messages)) {
        return {};
    }
    std::vector<std::string_view> wanted = Split(locale.language, ':');
    if (!messages.empty()) {
        wanted.push_back(messages);
    }
    const auto isShipped = [&shipped](std::string_view name) {
        return std::find(shipped.begin(), shipped.end(), name) != shipped.end();
    };
    for (const std::string_view name : wanted) {
        const std::string_view whole = WithoutCodesetAndModifier(name);
        const std::string_view language = whole.substr(0, whole.find('_'));
        if (IsUntranslated(name) || language == "en") {
            return {};
        }
        if (isShipped(whole)) {
            return std::string(whole);
        }
        if (isShipped(language)) {
            return std::string(language);
        }
    }
    return {};
}

} // namespace platform
