#pragma once
// SingleOrDoubleLineLocalisedUIText: a key whose text has one line or two goes to one of two layouts: a
// single-line text, or two texts, one per line (a text of three or more lines shows nothing). Filled on
// every enable and every language change; nothing happens until the key and all three texts are set.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/localisation/language/localised_string.h"

namespace engine::ui {
class Text;
}

namespace sy {

class SingleOrDoubleLineLocalisedUIText : public engine::Behaviour {
  public:
    LocalisedString localisedString;
    engine::Ref<engine::ui::Text> singleLineText;
    engine::Ref<engine::ui::Text> doubleLineText1;
    engine::Ref<engine::ui::Text> doubleLineText2;
    bool stripRichTextTags = false;

    void UpdateString(std::string key);
    void UpdateText();

  protected:
    void Awake() override;
    void OnEnable() override { UpdateText(); }
};

}  // namespace sy
