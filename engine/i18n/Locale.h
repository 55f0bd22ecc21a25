// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <string_view>

namespace engine {

// The language part of a locale name: "de_DE.UTF-8" -> "de", "es@euro" -> "es", "pt_BR" -> "pt".
// "C", "POSIX", an empty name and anything that is not two or three letters give "".
std::string LanguageOfLocale(std::string_view locale);

// The language of messages as the C library picks the locale for them: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty decides; "" when it names no language.
std::string LanguageOfEnvironment(const char* lcAll, const char* lcMessages, const char* lang);
// The same, read from this process's environment.
std::string SystemLanguage();

}  // namespace engine
