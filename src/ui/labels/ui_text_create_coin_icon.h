#pragma once
// UITextCreateCoinIcon: lays a currency's icon over every currency character of its label, as high as the
// font, so prices can be written inline with the currency's character. Icons follow the label's text:
// they are made anew (a frame later, once the text is laid out) when it changes, and cleared when the
// new text holds no currency character.
#include <string>
#include <utility>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace sy {

class UITextCreateCoinIcon : public engine::Behaviour {
  public:
    struct CurrencyIcon {
        std::string name;
        std::string icon;       // sprite name
        std::string character;  // one character, UTF-8
    };
    /// The currencies' characters and icons (the currency data fills it).
    std::vector<CurrencyIcon> currencyData;

    void Start() override;
    void LateUpdate() override;
    /// The label's text changed: icons for its currency characters, or none.
    void UpdateIcon();
    void CreateIcons(const std::vector<std::pair<int, std::string>>& icons);
    void ClearCurrentIcons();
    const std::vector<engine::Ref<engine::ui::Image>>& existingIcons() const { return existingIcons_; }

  private:
    engine::Ref<engine::ui::Text> label_;
    std::vector<engine::Ref<engine::ui::Image>> existingIcons_;
    std::string lastText_;
    bool seen_ = false;
};

}  // namespace sy
