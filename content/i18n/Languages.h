// SPDX-License-Identifier: MIT
#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The languages the game is shipped in: English, in which every text is written, and one
// catalogue file for each other (content/lang/de.tsv: English text, a tab, the translation).

inline constexpr const char* kSourceLanguage = "en";

// The folder of the catalogue files.
std::filesystem::path ShippedLanguagesDir();
// "en" and the code of each catalogue file in `dir`, sorted.
std::vector<std::string> ShippedLanguages(const std::filesystem::path& dir = ShippedLanguagesDir());

// Why `language` cannot be shown ("no translation into 'fr' (there are: de, en, es)"), or "".
std::string LanguageProblem(const std::string& language, const std::filesystem::path& dir = ShippedLanguagesDir());

// Makes `language` the one shown: its catalogue is read and made the active one ("en": none).
// False with one line when there is no such catalogue or it cannot be read; English is then shown.
bool UseLanguage(const std::string& language, std::string* error);
bool UseLanguage(const std::string& language, const std::filesystem::path& dir, std::string* error);
