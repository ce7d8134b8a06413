#pragma once
// TileShopInfoPopup: the tile shop's help: each of its open buttons shows one page of explanation in a
// popup that stands over that button, kept inside the shop's window; the popup's close button, or a swipe
// of the shop's pages, hides it. TileShopInfoChildWindow is one page, with the arrow that points at its
// button.
#include <functional>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace sy {
class CustomTabView;
}

namespace sy::economy {

class TileShopInfoChildWindow : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::RectTransform> windowTransform;
    engine::Ref<engine::ui::RectTransform> arrow;
    engine::Vector2 defaultArrowPosition{0.0f};

    void ResetArrowPosition();

  protected:
    void Start() override;
};

class TileShopInfoPopup : public engine::Behaviour {
  public:
    static constexpr float WIDTH_RATIO_CLAMP = 0.1f;
    static constexpr float ALPHA_VISIBLE = 1.0f;
    static constexpr float ALPHA_INVISIBLE = 0.0f;

    using PageTemplate = std::function<TileShopInfoChildWindow&(engine::Transform& parent)>;

    std::vector<PageTemplate> prefabs;
    std::vector<engine::Ref<engine::ui::Button>> openButtons;
    engine::Ref<engine::ui::Button> closePopupButton;
    engine::Ref<engine::ui::CanvasGroup> popupCanvas;
    engine::Ref<CustomTabView> parentView;

    const std::vector<engine::Ref<TileShopInfoChildWindow>>& createdPrefabs() const { return created_; }
    engine::ui::Button* targetButton() const { return target_.Get(); }
    bool IsShowing() const { return target_.IsSet(); }

    void ShowPopupForButtonGroup(int index);
    void ShowPopup();
    void HidePopup();

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override { subscriptions_.Clear(); }

  private:
    engine::Ref<engine::ui::RectTransform> rectTransform_;
    engine::Ref<engine::ui::RectTransform> parentRectTransform_;
    std::vector<engine::Ref<TileShopInfoChildWindow>> created_;
    engine::Ref<engine::ui::Button> target_;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy::economy
