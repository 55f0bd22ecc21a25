// SPDX-License-Identifier: MIT
#include "engine/i18n/Locale.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

std::string LanguageOfLocale(std::string_view locale) {
    // With none of these marks in the name, substr takes all of it.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    const bool letters = std::all_of(language.begin(), language.end(),
                                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
    // "C" is too short and "POSIX" too long; an empty name passes the letter test and fails here.
    if (!letters || language.size() < 2 || language.size() > 3) return "";
    std::string lower(language);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower;
}

std::string LanguageOfEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
    // The first value set decides even when it names no language: "C" before "de_DE" gives "", not
    // "de".
    for (const char* value : {lcAll, lcMessages, lang})
        if (value && *value) return LanguageOfLocale(value);
    return "";
}

std::string SystemLanguage() {
    return LanguageOfEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace engine
