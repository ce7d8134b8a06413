/*
 * Feeds a noun's text to a UI text component. Start, SetString and the language-change callback
 * all end in UpdateText, which does nothing until both a key and a target are there.
 */
#include "ui/localisation/text/localised_noun_tmp.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/text/text.h"

namespace sy {

SY_REGISTER_COMPONENT(LocalisedNounTMP);

void LocalisedNounTMP::Read(const engine::FieldReader& r) {
    r.Read("key", localisedString.key);
    r.Read("supportRichText", supportRichText);
}

void LocalisedNounTMP::Start() {
    if (!textMesh.IsSet()) textMesh = GetComponent<engine::ui::Text>();
    Localisation::OnLanguageDidChange().Subscribe(gameObject().id(), [this](LanguageId) { UpdateText(); });
    UpdateText();
}

void LocalisedNounTMP::SetString(std::string key) {
    localisedString.key = std::move(key);
    UpdateText();
}

void LocalisedNounTMP::UpdateText() {
    if (localisedString.key.empty()) return;
    engine::ui::Text* target = textMesh.Get();
    if (!target) return;
    // Set on every refresh, so a change of supportRichText reaches the target at the next
    // UpdateText, together with text that is stripped to match.
    target->SetSupportRichText(supportRichText);
    std::string shown = localisedString.ToString();
    if (!supportRichText) shown = StringUtils::StripRichTextTags(shown);
    target->SetText(std::move(shown));
}

}  // namespace sy
