/*
 * Shows a noun's text on a UI text. Awake finds the target and subscribes without filling it; the
 * first fill comes from OnEnable, and later ones from language changes too.
 */
#include "ui/localisation/text/localised_ui_noun_text.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/text/text.h"

namespace sy {

SY_REGISTER_COMPONENT(LocalisedUINounText);

void LocalisedUINounText::Read(const engine::FieldReader& r) {
    r.Read("key", localisedString.key);
    r.Read("stripRichTextTags", stripRichTextTags);
}

void LocalisedUINounText::Awake() {
    if (!text.IsSet()) text = GetComponent<engine::ui::Text>();
    Localisation::OnLanguageDidChange().Subscribe(gameObject().id(), [this](LanguageId) { UpdateText(); });
}

void LocalisedUINounText::UpdateText() {
    if (localisedString.key.empty()) return;
    engine::ui::Text* target = text.Get();
    // An object without a text component ends here on each refresh, with nothing logged.
    if (!target) return;
    std::string shown = localisedString.ToString();
    if (stripRichTextTags) shown = StringUtils::StripRichTextTags(shown);
    target->SetText(std::move(shown));
}

}  // namespace sy
