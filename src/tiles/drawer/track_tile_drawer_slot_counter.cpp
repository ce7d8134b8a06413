/*
 * Shows a stack's count by switching pooled icon objects on and off under one parent. The count is
 * read from the slot on every update and never stored here, so whoever changes the stack has to
 * call UpdateLabel for the row to follow. Icons are copied from the template on demand and kept
 * for reuse.
 */
#include "tiles/drawer/track_tile_drawer_slot_counter.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "tiles/drawer/track_tile_drawer_slot.h"

namespace sy {

int TrackTileDrawerSlotCounter::tileCount() const {
    const TrackTileDrawerSlot* s = slot.Get();
    return s ? s->tileCount() : 0;
}

int TrackTileDrawerSlotCounter::ActiveIconCount() const {
    return static_cast<int>(std::count_if(counterIcons_.begin(), counterIcons_.end(),
                                          [](const auto& icon) { return icon && icon->activeSelf(); }));
}

void TrackTileDrawerSlotCounter::Start() {
    if (engine::GameObject* icon = counterIcon.Get()) icon->SetActive(false);
    UpdateLabel();
}

void TrackTileDrawerSlotCounter::UpdateLabel() {
    engine::GameObject* parent = counterParent.Get();
    engine::GameObject* icon = counterIcon.Get();
    if (!parent || !icon) return;
    const int count = tileCount();
    // Hiding also switches off each child, so ActiveIconCount falls to 0 instead of counting icons
    // left on under a hidden parent.
    if (count < minNumToDisplay) {
        for (engine::Transform* child : parent->transform().children())
            child->gameObject().SetActive(false);
        parent->SetActive(false);
        return;
    }
    // With the default limit of 7, a count of 9 gives n = 7 plus the overflow mark; a later count
    // of 3 makes no icons and switches the last four off.
    const int n = std::min(count, maxIconsToDisplay);
    while (static_cast<int>(counterIcons_.size()) < n) {
        // A copy of the template: same place in the row, look and size.
        engine::GameObject& copy = engine::GameObject::Create("CounterIcon", &parent->transform());
        copy.layer = icon->layer;
        auto& rt = engine::ui::RectTransform::Of(copy);
        const auto& from = engine::ui::RectTransform::Of(*icon);
        rt.SetSizeDelta(from.sizeDelta());
        if (const auto* image = icon->GetComponent<engine::ui::Image>()) {
            auto& img = copy.AddComponent<engine::ui::Image>();
            img.SetSprite(image->sprite());
            img.SetColor(image->color());
        }
        counterIcons_.emplace_back(copy);
    }
    for (int i = 0; i < static_cast<int>(counterIcons_.size()); ++i)
        if (engine::GameObject* c = counterIcons_[i].Get()) c->SetActive(i < n);
    if (engine::GameObject* overflow = counterOverflowIcon.Get()) {
        // New icons are added to the same parent, so the mark is moved behind them again each
        // time.
        overflow->transform().SetAsLastSibling();
        overflow->SetActive(count > maxIconsToDisplay);
    }
    parent->SetActive(true);
}

}  // namespace sy
