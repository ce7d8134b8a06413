/*
 * Watches the label's text once a frame and, on a change, notes which characters are currency
 * characters. Creating the icons is put off to the end of the frame, when the text layout is read
 * for their positions. Indices count whole characters, not bytes, and link the noted matches, the
 * text and the layout.
 */
#include "ui/labels/ui_text_create_coin_icon.h"

#include <cmath>

#include "core/utils/game_object_utils.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/ui_sprites.h"

namespace sy {

SY_REGISTER_COMPONENT(UITextCreateCoinIcon);

namespace {
/// The text split into UTF-8 characters.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells the length: 0xE2 shifted right by 4 is 0xE, so the character has 3
        // bytes. A rupee sign followed by 50 is thus 3 characters in 5 bytes. A byte that fits no
        // pattern counts as one, so the loop still moves on.
        const std::size_t n = c < 0x80           ? 1
                              : (c >> 5) == 0x6  ? 2
                              : (c >> 4) == 0xe  ? 3
                              : (c >> 3) == 0x1e ? 4
                                                 : 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}
}  // namespace

void UITextCreateCoinIcon::Start() {
    label_ = GetComponent<engine::ui::Text>();
}

void UITextCreateCoinIcon::LateUpdate() {
    const engine::ui::Text* label = label_.Get();
    if (!label) return;
    // The flag makes the first pass count as a change whatever the text is; after that only a
    // different text gets through.
    if (seen_ && label->text() == lastText_) return;
    seen_ = true;
    lastText_ = label->text();
    UpdateIcon();
}

void UITextCreateCoinIcon::UpdateIcon() {
    const engine::ui::Text* label = label_.Get();
    if (!label) return;
    std::vector<std::pair<int, std::string>> icons;
    const std::vector<std::string> chars = Characters(label->text());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        // There is no early exit: two currency entries with the same character would both add an
        // icon at that place.
        for (const CurrencyIcon& c : currencyData)
            if (c.character == chars[i]) icons.emplace_back(static_cast<int>(i), c.icon);
    }
    if (icons.empty()) {
        // Icons of an earlier price must not stay over a text that has none.
        ClearCurrentIcons();
        return;
    }
    // The component may be destroyed before the delayed call runs, so it is held by reference and
    // checked there; the list of icons is copied into the call.
    engine::Ref<UITextCreateCoinIcon> self(this);
    GameObjectUtils::ExecuteEndOfFrame(*this, [self, icons] {
        if (auto* s = self.Get()) s->CreateIcons(icons);
    });
}

void UITextCreateCoinIcon::ClearCurrentIcons() {
    for (auto& icon : existingIcons_)
        if (auto* i = icon.Get()) engine::Destroy(&i->gameObject());
    // The list is emptied along with the objects, so it holds just the icons of the latest pass.
    existingIcons_.clear();
}

void UITextCreateCoinIcon::CreateIcons(const std::vector<std::pair<int, std::string>>& icons) {
    // Old icons go first, so repeated calls do not pile up icons over the same text.
    ClearCurrentIcons();
    engine::ui::Text* label = label_.Get();
    if (!label) return;
    // Read again because the text can have changed since the indices were collected.
    const std::vector<std::string> chars = Characters(label->text());
    const auto& layout = label->cachedTextGenerator().characters();
    for (const auto& [index, sprite] : icons) {
        // An index may lie past the end of the present text or of its layout; that icon is logged
        // and skipped, and the rest are still made.
        if (index < 0 || index >= static_cast<int>(layout.size()) ||
            index >= static_cast<int>(chars.size())) {
            engine::Log::Info(this, "Skipping {0}/{1}-{2}", index,
                              index >= 0 && index < static_cast<int>(chars.size())
                                  ? chars[static_cast<std::size_t>(index)]
                                  : std::string(),
                              sprite);
            continue;
        }
        const engine::ui::CharacterInfo& info = layout[static_cast<std::size_t>(index)];
        engine::GameObject& go =
            engine::GameObject::Create(chars[static_cast<std::size_t>(index)], &transform());
        auto& image = go.AddComponent<engine::ui::Image>();
        image.SetSprite(engine::ui::UiSprites::Get(sprite));
        // The box set below is a square of the font size; a sprite of another shape is fitted
        // inside it undistorted.
        image.SetPreserveAspect(true);
        auto& rt = engine::ui::RectTransform::Of(go);
        rt.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, label->fontSize());
        rt.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, label->fontSize());
        // Half the width moves from the character's cursor position to its middle: x 10 with width
        // 15 gives 17.5, which the next line rounds to 18.
        const engine::Vector2 p = info.cursorPos + engine::Vector2(info.width / 2.0f, 0.0f);
        rt.SetAnchoredPosition({std::round(p.x), std::round(p.y)});
        existingIcons_.emplace_back(&image);
    }
}

}  // namespace sy
