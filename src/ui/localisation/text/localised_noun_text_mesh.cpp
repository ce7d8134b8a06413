/*
 * Puts a noun's text on a 3D text: Read stores the authored key, Start finds the target and fills
 * it, and SetString or a language change runs UpdateText again.
 */
#include "ui/localisation/text/localised_noun_text_mesh.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/text/text_mesh.h"

namespace sy {

SY_REGISTER_COMPONENT(LocalisedNounTextMesh);

void LocalisedNounTextMesh::Read(const engine::FieldReader& r) {
    r.Read("key", localisedString.key);
    r.Read("supportRichText", supportRichText);
}

void LocalisedNounTextMesh::Start() {
    if (!textMesh.IsSet()) textMesh = GetComponent<engine::TextMesh>();
    // The callback captures a bare this, so the subscription must not outlive the component.
    Localisation::OnLanguageDidChange().Subscribe(gameObject().id(), [this](LanguageId) { UpdateText(); });
    UpdateText();
}

void LocalisedNounTextMesh::SetString(std::string key) {
    localisedString.key = std::move(key);
    UpdateText();
}

void LocalisedNounTextMesh::UpdateText() {
    // SetString with an empty key ends here and leaves the previous noun on display.
    if (localisedString.key.empty()) return;
    engine::TextMesh* target = textMesh.Get();
    if (!target) return;
    std::string shown = localisedString.ToString();
    if (!supportRichText) shown = StringUtils::StripRichTextTags(shown);
    target->text = std::move(shown);
}

}  // namespace sy
