#pragma once
// LanguageTable: the tables of one kind of text (the UI texts, the nouns), one per language. The first
// table is the reference: key queries (HasKey, GetKeys) ask it whatever language is in use.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui/localisation/language/language.h"

namespace sy {

class LanguageTable {
  public:
    std::vector<std::shared_ptr<const Language>> languages;

    /// The text in the language in use. A key missing there (or no language in use) is logged once per
    /// key, so a forgotten translation is found without flooding the log, and gives the reference table's
    /// text (the empty text when that lacks it too).
    const std::string& Get(std::string_view key) const;
    /// The text in `language`, through GetLanguageDict.
    const std::string& Get(LanguageId language, std::string_view key) const;
    /// The first table of `language`; when there is none, logs "Cant find language (…)" and gives the
    /// first table (null when there are no tables at all).
    const Language* GetLanguageDict(LanguageId language) const;
    /// Makes the first table of `language` the one in use; false, with nothing changed, when there is none.
    bool SetLang(LanguageId language);
    LanguageId GetCurrentLanguage() const { return current_ ? current_->language : LanguageId::Unknown; }
    bool HasKey(std::string_view key) const;
    std::vector<std::string> GetKeys() const;
    /// Whether some table is of `language`.
    bool Has(LanguageId language) const;
    const Language* current() const { return current_; }

  private:
    const std::string& Lookup(const Language* table, std::string_view key) const;

    const Language* current_ = nullptr;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace sy
