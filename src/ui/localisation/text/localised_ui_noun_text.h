#pragma once
// LocalisedUINounText: shows a noun key's text (a city, a cargo) on the UI text of its object, filled on
// every enable and every language change; an empty key leaves the text alone.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/localisation/language/localised_string.h"

namespace engine {
class FieldReader;
}
namespace engine::ui {
class Text;
}

namespace sy {

class LocalisedUINounText : public engine::Behaviour {
  public:
    LocalisedNounString localisedString;
    engine::Ref<engine::ui::Text> text;
    bool stripRichTextTags = false;

    /// Authored: "key", "stripRichTextTags".
    void Read(const engine::FieldReader& r);
    void UpdateText();

  protected:
    void Awake() override;
    void OnEnable() override { UpdateText(); }
};

}  // namespace sy
