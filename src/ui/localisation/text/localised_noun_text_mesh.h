#pragma once
// LocalisedNounTextMesh: shows a noun key's text on a 3D text in the world, filled once before the first
// frame and again on every language change or new key. The world's 3D text draws no rich text, so tags
// are stripped unless `supportRichText` asks to keep them as written.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/localisation/language/localised_string.h"

namespace engine {
class FieldReader;
class TextMesh;
}  // namespace engine

namespace sy {

class LocalisedNounTextMesh : public engine::Behaviour {
  public:
    LocalisedNounString localisedString;
    engine::Ref<engine::TextMesh> textMesh;
    bool supportRichText = false;

    /// Authored: "key", "supportRichText".
    void Read(const engine::FieldReader& r);
    void SetString(std::string key);
    void UpdateText();

  protected:
    void Start() override;
};

}  // namespace sy
