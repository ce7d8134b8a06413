#pragma once
// LanguageCodes: the device's language codes and the language each stands for. The stored language choice
// is a lower-case code, and the device language on the desktop comes from the environment's locale.
#include <string>
#include <string_view>

#include "ui/localisation/language/language_id.h"

namespace sy {

class LanguageCodes {
  public:
    /// "fr" for French, "zh-Hans" / "zh-Hant" for the two Chinese scripts; "en" for every language the
    /// game has no code of its own for.
    static std::string GetLanguageCode(LanguageId language);
    /// The language a code stands for, decided by its first two characters ("zh" with "cn" or "hans"
    /// anywhere in it is ChineseSimplified, other "zh" codes ChineseTraditional); an unknown code gives
    /// English and a code shorter than two characters gives Unknown. Case-sensitive: pass lower case.
    static LanguageId GetSystemLanguage(std::string_view code);
    /// A code that stores `language` without loss: its own code when it has one, else the language's name
    /// in lower case ("russian"), which ReadStoredLanguage turns back into the same language.
    static std::string StoredCode(LanguageId language);
    /// The language of a stored code: a language name written by StoredCode, else GetSystemLanguage.
    static LanguageId ReadStoredLanguage(std::string_view stored);
    /// The device's language: on the desktop the locale of the environment (LC_ALL, LC_MESSAGES, LANG in
    /// that order; "fr_BE.UTF-8" is French); Unknown when none is set or it is "C" / "POSIX".
    static LanguageId DeviceLanguage();
};

}  // namespace sy
