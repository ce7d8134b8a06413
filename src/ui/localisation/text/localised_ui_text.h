#pragma once
// LocalisedUIText: shows the text of a UI key on the UI text of its object (or the one it is given), and
// fills it again on every enable and every language change. An empty key leaves the text alone.
#include "engine/assets/field_reader.h"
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

class LocalisedUIText : public engine::Behaviour {
  public:
    LocalisedString localisedString;
    engine::Ref<engine::ui::Text> text;
    bool stripRichTextTags = false;

    /// Authored: "key", "stripRichTextTags".
    void Read(const engine::FieldReader& r);
    /// Replaces the key and fills the text at once.
    void UpdateString(std::string key);
    void UpdateText();

  protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace sy
