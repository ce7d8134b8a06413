/*
 * Keeps an ordered list of slot objects under this transform and retunes the grid layout as their
 * number changes. Add creates and records a slot, calls Sort to pick the cell size, then fills the
 * slot with a ContainerBoxView box; Remove and RemoveAll destroy slots.
 */
#include "economy/shop/containers_grid_ui.h"

#include <algorithm>
#include <string>

#include "economy/shop/container_box_view.h"
#include "economy/shop/reward_box_data.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/grid_layout_group.h"

namespace sy::economy {

void ContainersGridUI::Add(const RewardBoxData& box) {
    // The number is the count at creation, so names can repeat after a removal; Remove finds a
    // slot by its address instead.
    engine::GameObject& slot =
        engine::GameObject::Create("Container" + std::to_string(filledSlots_.size()), &transform());
    slot.layer = gameObject().layer;
    engine::ui::RectTransform::Of(slot);
    RewardBoxID id;
    id.rewardName = box.boxChances.SelectAt(0.0f);
    id.cargoType = box.cargoTypeForRewardQueue;
    filledSlots_.emplace_back(slot);
    // Must come after the slot is recorded and before the cell size is read, as the new count
    // chooses that size. A 72 by 56 cell then gives a 64.8 by 50.4 box.
    Sort();
    // The box a little inside its cell, at the cell size the new count chose.
    engine::Vector2 size{66.0f, 50.0f};
    if (const engine::ui::GridLayoutGroup* layout = gridLayout.Get())
        size = engine::Vector2(layout->cellSize) * 0.9f;
    ContainerBoxView::Create(id, slot.transform(), size, slot.layer, 1.0f);
}

void ContainersGridUI::Remove(engine::GameObject& slot) {
    const auto it = std::find_if(filledSlots_.begin(), filledSlots_.end(),
                                 [&](const engine::Ref<engine::GameObject>& s) { return s.Get() == &slot; });
    if (it == filledSlots_.end()) return;
    filledSlots_.erase(it);
    engine::Destroy(&slot);
    Sort();
}

void ContainersGridUI::RemoveAll() {
    for (const auto& ref : filledSlots_)
        if (engine::GameObject* slot = ref.Get()) engine::Destroy(slot);
    filledSlots_.clear();
}

// Skips slots destroyed elsewhere, so the result can be shorter than Count().
std::vector<engine::GameObject*> ContainersGridUI::slots() const {
    std::vector<engine::GameObject*> out;
    for (const auto& ref : filledSlots_)
        if (engine::GameObject* slot = ref.Get()) out.push_back(slot);
    return out;
}

void ContainersGridUI::Sort() {
    engine::ui::GridLayoutGroup* layout = gridLayout.Get();
    if (!layout) return;
    const int count = Count();
    for (const GridLayoutRows& rule : gridLayoutRows) {
        // The first match wins: with ranges 1 to 3 and 3 to 6, three containers use the first.
        if (count < rule.numItems.from || count > rule.numItems.to) continue;
        layout->cellSize = rule.cellSize;
        layout->constraint = engine::ui::GridLayoutGroup::Constraint::FixedRowCount;
        layout->constraintCount = rule.numRows;
        return;
    }
}

}  // namespace sy::economy
