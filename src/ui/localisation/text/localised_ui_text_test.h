#pragma once
// LocalisedUITextTest: a tool for trying a localised format on screen: the key's text (kept as the format
// when `updateFormatString` is on, else the kept format is used) filled with thirteen integers, stripped of
// tags when asked, then the currency-font fix. Filled on every enable and every language change.
#include <array>
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/localisation/language/localised_string.h"

namespace engine::ui {
class Text;
}

namespace sy {

class LocalisedUITextTest : public engine::Behaviour {
  public:
    LocalisedString localisedString;
    engine::Ref<engine::ui::Text> text;
    bool stripRichTextTags = false;
    std::string formatString;
    bool updateFormatString = true;
    std::array<int, 13> parameters{};

    void UpdateText();

  protected:
    void Awake() override;
    void OnEnable() override { UpdateText(); }
};

}  // namespace sy
