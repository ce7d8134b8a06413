/*
 * Finds texts by key in per-language tables and falls back to the first table when the chosen one
 * lacks the key. Both Get overloads pick a table and hand it to Lookup, which also remembers the
 * keys it has reported. SetLang moves current_, a plain pointer to a table that `languages` keeps
 * alive, so that table must stay in the list while it is in use.
 */
#include "ui/localisation/language/language_table.h"

#include "engine/log/log.h"

namespace sy {

const std::string& LanguageTable::Lookup(const Language* table, std::string_view key) const {
    static const std::string kEmpty;
    if (table && table->HasKey(key)) return table->GetValue(key);
    if (key.empty()) return kEmpty;
    // The set covers all languages of this LanguageTable: a key reported for French is not logged
    // again for German.
    if (reportedMissing_.find(key) == reportedMissing_.end()) {
        reportedMissing_.emplace(key);
        engine::Log::Warning("Localisation key '{0}' missing in {1}", key,
                             table ? LanguageName(table->language) : std::string_view("(no language)"));
    }
    // The reference table holds every key: its text reads better than a blank label.
    const Language* reference = languages.empty() ? nullptr : languages.front().get();
    // When `table` is itself the reference, the check at the top has already failed there, so it
    // is not asked twice.
    if (reference && reference != table && reference->HasKey(key)) return reference->GetValue(key);
    return kEmpty;
}

const std::string& LanguageTable::Get(std::string_view key) const {
    return Lookup(current_, key);
}

const std::string& LanguageTable::Get(LanguageId language, std::string_view key) const {
    return Lookup(GetLanguageDict(language), key);
}

const Language* LanguageTable::GetLanguageDict(LanguageId language) const {
    for (const auto& l : languages) {
        if (l && l->language == language) return l.get();
    }
    engine::Log::Error("Cant find language ({0})", LanguageName(language));
    return languages.empty() ? nullptr : languages.front().get();
}

bool LanguageTable::SetLang(LanguageId language) {
    for (const auto& l : languages) {
        if (l && l->language == language) {
            current_ = l.get();
            return true;
        }
    }
    return false;
}

bool LanguageTable::Has(LanguageId language) const {
    for (const auto& l : languages) {
        if (l && l->language == language) return true;
    }
    return false;
}

bool LanguageTable::HasKey(std::string_view key) const {
    return !languages.empty() && languages.front() && languages.front()->HasKey(key);
}

std::vector<std::string> LanguageTable::GetKeys() const {
    if (languages.empty() || !languages.front()) return {};
    return languages.front()->Keys();
}

}  // namespace sy
