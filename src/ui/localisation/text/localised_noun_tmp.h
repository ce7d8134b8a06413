#pragma once
// LocalisedNounTMP: shows a noun key's text on a signed-distance-field text (UI or world text), with rich
// text on or off as asked (tags are stripped when it is off); filled once before the first frame and again
// on every language change or new key.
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

class LocalisedNounTMP : public engine::Behaviour {
  public:
    LocalisedNounString localisedString;
    engine::Ref<engine::ui::Text> textMesh;
    bool supportRichText = false;

    /// Authored: "key", "supportRichText".
    void Read(const engine::FieldReader& r);
    void SetString(std::string key);
    void UpdateText();

  protected:
    void Start() override;
};

}  // namespace sy
