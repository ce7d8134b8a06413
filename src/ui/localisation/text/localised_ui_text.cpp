/*
 * Shows a key's text on a UI text. Awake links the target and the language event, while enabling,
 * UpdateString and language changes all go through UpdateText, which looks the text up, strips
 * tags if asked and applies the currency fix.
 */
#include "ui/localisation/text/localised_ui_text.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/text/text.h"
#include "ui/localisation/language/currency_font_helper_hack.h"

namespace sy {

SY_REGISTER_COMPONENT(LocalisedUIText);

void LocalisedUIText::Read(const engine::FieldReader& r) {
    r.Read("key", localisedString.key);
    r.Read("stripRichTextTags", stripRichTextTags);
}

void LocalisedUIText::Awake() {
    if (!text.IsSet()) text = GetComponent<engine::ui::Text>();
    // Subscribed for the object's whole life: a disabled text still follows a language change.
    Localisation::OnLanguageDidChange().Subscribe(gameObject().id(), [this](LanguageId) { UpdateText(); });
}

void LocalisedUIText::OnEnable() {
    UpdateText();
}

void LocalisedUIText::UpdateString(std::string key) {
    localisedString.key = std::move(key);
    UpdateText();
}

void LocalisedUIText::UpdateText() {
    if (localisedString.key.empty()) return;
    engine::ui::Text* target = text.Get();
    if (!target) return;
    std::string shown = localisedString.ToString();
    if (stripRichTextTags) shown = StringUtils::StripRichTextTags(shown);
    target->SetText(std::move(shown));
    // Takes the text component, not the string, so it has to follow SetText; run earlier it would
    // work on the previous text.
    CurrencyFontHelperHack::FixTextContainingRupees(*target);
}

}  // namespace sy
