#pragma once
// CurrencyFontHelperHack: prices in rupees (U+20B9) and lira (U+20BA) need a font that has those signs.
// A text that shows one is switched to the fallback font, loaded on first need and kept for the run; a
// text once switched stays on it.
#include <memory>
#include <string>

namespace engine::ui {
class SdfFont;
class Text;
}  // namespace engine::ui

namespace sy {

class CurrencyFontHelperHack {
  public:
    /// The font with the signs: the game's own UI font (DejaVu Sans has both).
    static std::shared_ptr<engine::ui::SdfFont> fixupFont();
    /// Switches `text` to the fallback font when its content holds a rupee or a lira sign.
    static void FixTextContainingRupees(engine::ui::Text& text);
    /// Switches the font first when `value` holds a rupee sign, then sets the text.
    static void SafeSetTextIncaseItContainsRupees(engine::ui::Text& text, std::string value);
    static bool HoldsRupee(const std::string& s);
    static bool HoldsLira(const std::string& s);
};

}  // namespace sy
