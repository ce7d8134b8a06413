/*
 * Makes the help pages once at the start, all switched off, and then shows one of them at a time
 * over the button that was pressed. Pages and open buttons are paired by index. Showing and hiding
 * work through the canvas group, while target_ holds the button being explained; LateUpdate
 * follows that button and does nothing once HidePopup has cleared it. The close button and a drag
 * of the parent view both end in HidePopup.
 */
#include "economy/screens/tiles/tile_shop_info_popup.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/rect_transform.h"
#include "ui/tabs/custom_tab_view.h"

namespace sy::economy {

// Remembers where the arrow was laid out; until this has run, ResetArrowPosition would move it to
// the zero position the field starts with.
void TileShopInfoChildWindow::Start() {
    if (engine::ui::RectTransform* a = arrow.Get()) defaultArrowPosition = a->anchoredPosition();
}

void TileShopInfoChildWindow::ResetArrowPosition() {
    if (engine::ui::RectTransform* a = arrow.Get()) a->SetAnchoredPosition(defaultArrowPosition);
}

void TileShopInfoPopup::Start() {
    rectTransform_ = &engine::ui::RectTransform::Of(gameObject());
    if (engine::Transform* parent = transform().parent())
        parentRectTransform_ = &engine::ui::RectTransform::Of(parent->gameObject());
    for (const PageTemplate& make : prefabs) {
        if (!make) continue;
        TileShopInfoChildWindow& page = make(transform());
        engine::GameObject& go = page.gameObject();
        engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(go);
        rt.transform().localPosition = {0.0f, 0.0f, 0.0f};
        rt.transform().localRotation = engine::IdentityQuaternion();
        rt.transform().localScale = engine::Vector3(1.0f);
        // The page takes the popup's height; its width stays its own.
        rt.SetOffsetMin({rt.offsetMin().x, 0.0f});
        rt.SetOffsetMax({rt.offsetMax().x, 0.0f});
        go.SetActive(false);
        created_.emplace_back(&page);
    }
    // The index is captured by value because the loop is long over when a click comes. The same
    // number picks the page in created_ and the button in openButtons.
    for (std::size_t i = 0; i < openButtons.size(); ++i)
        if (engine::ui::Button* b = openButtons[i].Get())
            subscriptions_ +=
                b->onClick.Subscribe([this, i] { ShowPopupForButtonGroup(static_cast<int>(i)); });
    if (engine::ui::Button* close = closePopupButton.Get()) {
        subscriptions_ += close->onClick.Subscribe([this] { HidePopup(); });
        close->SetInteractable(false);
    }
    if (CustomTabView* view = parentView.Get())
        subscriptions_ += view->OnStartedDragging.Subscribe([this] { HidePopup(); });
    // Starts hidden by the same path as a later close, so canvas group, close button and target
    // agree from the first frame.
    HidePopup();
}

// With three pages, index 1 switches page 1 on and pages 0 and 2 off. An index that fits no button
// leaves target_ empty, and LateUpdate then does not move the popup.
void TileShopInfoPopup::ShowPopupForButtonGroup(int index) {
    for (std::size_t i = 0; i < created_.size(); ++i)
        if (TileShopInfoChildWindow* page = created_[i].Get())
            page->gameObject().SetActive(static_cast<int>(i) == index);
    target_ = index >= 0 && index < static_cast<int>(openButtons.size())
                  ? openButtons[static_cast<std::size_t>(index)]
                  : engine::Ref<engine::ui::Button>();
    ShowPopup();
}

void TileShopInfoPopup::ShowPopup() {
    if (engine::ui::CanvasGroup* group = popupCanvas.Get()) {
        group->alpha = ALPHA_VISIBLE;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    if (engine::ui::Button* close = closePopupButton.Get()) close->SetInteractable(true);
}

// The object itself stays active. Alpha alone would leave an invisible popup catching touches, so
// raycasts and interaction go off with it.
void TileShopInfoPopup::HidePopup() {
    if (engine::ui::CanvasGroup* group = popupCanvas.Get()) {
        group->alpha = ALPHA_INVISIBLE;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    if (engine::ui::Button* close = closePopupButton.Get()) close->SetInteractable(false);
    target_ = {};
}

// Runs every frame because the button can move while the popup is open. The world position is set
// first and the anchored position read back from it, so the clamp works in the parent's units.
void TileShopInfoPopup::LateUpdate() {
    const engine::ui::Button* button = target_.Get();
    engine::ui::RectTransform* rt = rectTransform_.Get();
    const engine::ui::RectTransform* parent = parentRectTransform_.Get();
    if (!button || !rt) return;
    // Over its button, but never closer to the window's sides than a tenth of its own width.
    transform().SetPosition(button->transform().position());
    if (!parent) return;
    // A popup 400 wide in a parent 1000 wide gets a margin of 40 and a right limit of 960: x = 10
    // becomes 40, x = 990 becomes 960.
    const float margin = WIDTH_RATIO_CLAMP * rt->rect().width;
    const float right = parent->rect().width - margin;
    engine::Vector2 at = rt->anchoredPosition();
    // std::clamp needs its lower bound not above its upper one. In a parent 60 wide the right
    // limit would be 20, below the margin of 40; the max lifts it to 40 and x is fixed there.
    at.x = std::clamp(at.x, margin, std::max(margin, right));
    rt->SetAnchoredPosition(at);
}

}  // namespace sy::economy
