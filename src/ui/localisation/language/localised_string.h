#pragma once
// LocalisedString and LocalisedNounString: what code and data store instead of a shown text: a key of the
// UI table or of the noun table, turned into its text in the language in use when it is shown (the empty
// text when the key is missing). Two values are equal when their keys are; a UI key never equals a noun key.
#include <functional>
#include <string>
#include <utility>

#include "core/utils/string_utils.h"
#include "ui/localisation/language/localisation.h"

namespace sy {

class LocalisedString {
  public:
    LocalisedString() = default;
    explicit LocalisedString(std::string key) : key(std::move(key)) {}

    std::string key;
    const std::string& Key() const { return key; }

    std::string ToString() const { return Localisation::GetString(key); }
    std::string ToString(LanguageId language) const { return Localisation::GetString(language, key); }
    std::string ToStringStripRichTextTags() const { return StringUtils::StripRichTextTags(ToString()); }
    operator std::string() const { return ToString(); }  // NOLINT: a key reads as its text
    bool IsValid() const { return !key.empty() && Localisation::HasString(key); }

    bool operator==(const LocalisedString& o) const { return key == o.key; }
};

class LocalisedNounString {
  public:
    LocalisedNounString() = default;
    explicit LocalisedNounString(std::string key) : key(std::move(key)) {}

    std::string key;
    const std::string& Key() const { return key; }

    std::string ToString() const { return Localisation::GetNounString(key); }
    operator std::string() const { return ToString(); }  // NOLINT
    bool IsValid() const { return !key.empty() && Localisation::HasNounString(key); }

    bool operator==(const LocalisedNounString& o) const { return key == o.key; }
};

}  // namespace sy

template <>
struct std::hash<sy::LocalisedString> {
    std::size_t operator()(const sy::LocalisedString& s) const { return std::hash<std::string>()(s.key); }
};
template <>
struct std::hash<sy::LocalisedNounString> {
    std::size_t operator()(const sy::LocalisedNounString& s) const { return std::hash<std::string>()(s.key); }
};
