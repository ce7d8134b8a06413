/*
 * Looks for the rupee and lira signs in UTF-8 text and moves labels that need them to one shared
 * font.
 */
#include "ui/localisation/language/currency_font_helper_hack.h"

#include "engine/ui/text/sdf_font.h"
#include "engine/ui/text/text.h"

namespace sy {

namespace {

constexpr const char* RUPEE = "\xE2\x82\xB9";  // U+20B9
constexpr const char* LIRA = "\xE2\x82\xBA";   // U+20BA

}  // namespace

std::shared_ptr<engine::ui::SdfFont> CurrencyFontHelperHack::fixupFont() {
    static std::shared_ptr<engine::ui::SdfFont> font = engine::ui::SdfFont::Default();
    return font;
}

bool CurrencyFontHelperHack::HoldsRupee(const std::string& s) {
    // A plain byte search is enough: in valid UTF-8 a whole character's bytes cannot match from
    // the middle of another.
    return s.find(RUPEE) != std::string::npos;
}

bool CurrencyFontHelperHack::HoldsLira(const std::string& s) {
    return s.find(LIRA) != std::string::npos;
}

void CurrencyFontHelperHack::FixTextContainingRupees(engine::ui::Text& text) {
    // Reads what the label already holds, so it has to be called after the text is set.
    if (HoldsRupee(text.text()) || HoldsLira(text.text())) text.SetFont(fixupFont());
}

void CurrencyFontHelperHack::SafeSetTextIncaseItContainsRupees(engine::ui::Text& text, std::string value) {
    if (HoldsRupee(value)) text.SetFont(fixupFont());
    text.SetText(std::move(value));
}

}  // namespace sy
