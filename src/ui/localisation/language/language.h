#pragma once
// Language: one language's table of texts by key, a data asset under data/localisation/.
//
//   {"type": "Language", "language": "French", "rows": [["UI_OK", "OK"], ...]}
//
// Each row is a key and its text. A row that is not two texts, has an empty key, or repeats a key is
// reported with the file and the row number (from 1) and left out; so is a text longer than
// MAX_TEXT_BYTES or whose braces do not form placeholders (LocalisedFormat::Check): a row reported as
// malformed is never used.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/assets/field_reader.h"
#include "ui/localisation/language/language_id.h"

namespace sy {

class Language : public engine::DataAsset {
  public:
    /// The longest text a row may hold (the shipped ones are a few hundred bytes).
    static constexpr std::size_t MAX_TEXT_BYTES = 4096;

    LanguageId language = LanguageId::Unknown;

    void Read(const engine::FieldReader& r) override;

    /// The text, or the empty text when the key is absent.
    const std::string& GetValue(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    bool rightToLeft() const { return language == LanguageId::Arabic; }
    /// The keys in the table's row order.
    const std::vector<std::string>& Keys() const { return order_; }
    std::size_t Count() const { return db_.size(); }

    /// Adds one row (tables made in code); false, with the error logged, when the key is empty or present
    /// or the text malformed.
    bool Add(std::string key, std::string text, std::string_view source = "(code)", int row = 0);

  private:
    std::map<std::string, std::string, std::less<>> db_;
    std::vector<std::string> order_;
};

}  // namespace sy
