/*
 * Keeps the name of each LanguageId in one constant list and converts both ways: by position from
 * id to name, by linear search from name to id. The two functions share nothing but that list and
 * keep no other state. Asset fields and log lines use these names, and LanguageCodes lower-cases
 * them to store a language that has no code of its own.
 */
#include "ui/localisation/language/language_id.h"

#include <array>

namespace sy {
namespace {

// The position of a name is the numeric value of its LanguageId, so the order must follow the
// enum: "French" stands at index 14, and LanguageName reaches it by casting the id. "Unknown"
// stays last, because ReadStoredLanguage tries the ids below it as real languages.
constexpr std::array<std::string_view, 43> kNames = {"Afrikaans",
                                                     "Arabic",
                                                     "Basque",
                                                     "Belarusian",
                                                     "Bulgarian",
                                                     "Catalan",
                                                     "Chinese",
                                                     "Czech",
                                                     "Danish",
                                                     "Dutch",
                                                     "English",
                                                     "Estonian",
                                                     "Faroese",
                                                     "Finnish",
                                                     "French",
                                                     "German",
                                                     "Greek",
                                                     "Hebrew",
                                                     "Hungarian",
                                                     "Icelandic",
                                                     "Indonesian",
                                                     "Italian",
                                                     "Japanese",
                                                     "Korean",
                                                     "Latvian",
                                                     "Lithuanian",
                                                     "Norwegian",
                                                     "Polish",
                                                     "Portuguese",
                                                     "Romanian",
                                                     "Russian",
                                                     "SerboCroatian",
                                                     "Slovak",
                                                     "Slovenian",
                                                     "Spanish",
                                                     "Swedish",
                                                     "Thai",
                                                     "Turkish",
                                                     "Ukrainian",
                                                     "Vietnamese",
                                                     "ChineseSimplified",
                                                     "ChineseTraditional",
                                                     "Unknown"};

}  // namespace

std::string_view LanguageName(LanguageId id) {
    const int i = static_cast<int>(id);
    // An id cast from a number outside the list reads as "Unknown" instead of indexing past the
    // array.
    if (i < 0 || i >= static_cast<int>(kNames.size())) return "Unknown";
    return kNames[static_cast<std::size_t>(i)];
}

// Exact, case-sensitive match: "French" gives its id, while "french" and the empty text give
// nullopt. "Unknown" is in the list too and parses successfully, so a caller that wants a real
// language must also test for that id.
std::optional<LanguageId> ParseLanguageName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<LanguageId>(i);
    }
    return std::nullopt;
}

}  // namespace sy
