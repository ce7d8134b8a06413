/*
 * Fills a grid with one cell per container for sale and fits the grid's cell size and row count to
 * how many there are. Add copies the template cell, puts a container in it and records the cell
 * and its id; Remove and RemoveAll undo this. filledSlots_ and ids_ are parallel lists, so both
 * must change together. Add and Remove end with Sort, which picks the layout rule for the new
 * count.
 */
#include "objectives/rewards/containers_grid_ui.h"

#include <algorithm>

#include "economy/shop/container_box_view.h"
#include "economy/shop/reward_box_data.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "objectives/rewards/container_queue_slot.h"

namespace sy::objectives {

SY_REGISTER_COMPONENT(ContainersGridUI);

void ContainersGridUI::Read(const engine::FieldReader& r) {
    r.Read("focusTilePopDelay", focusTilePopDelay);
    // Without authored rules the present ones stay; with them the whole list is replaced, not
    // extended.
    if (!r.Has("gridLayoutRows")) return;
    gridLayoutRows.clear();
    for (const auto& row : r.json().at("gridLayoutRows")) {
        if (!row.is_object()) r.Fail("gridLayoutRows", "expected objects with from, to, numRows, cellSize");
        GridLayoutRows rule;
        // A row that leaves out "from" and "to" covers only a count of 0, and one without
        // "cellSize" keeps 64 by 64.
        rule.numItems = {row.value("from", 0), row.value("to", 0)};
        rule.numRows = row.value("numRows", 1);
        if (row.contains("cellSize")) {
            const auto& size = row.at("cellSize");
            if (!size.is_array() || size.size() != 2) r.Fail("gridLayoutRows", "cellSize is [width, height]");
            rule.cellSize = {size[0].get<float>(), size[1].get<float>()};
        }
        if (rule.numRows < 1) r.Fail("gridLayoutRows", "numRows must be at least 1");
        gridLayoutRows.push_back(rule);
    }
}

void ContainersGridUI::Start() {
    if (!gridLayout) gridLayout = gameObject().GetComponent<engine::ui::GridLayoutGroup>();
    // The template stays in the grid as the source of copies, so it is hidden; Add activates each
    // copy.
    if (ContainerQueueSlot* slot = containerSlot.Get()) slot->gameObject().SetActive(false);
}

void ContainersGridUI::OnEnable() {
    // Containers shown for sale stand still, face the player and do not sparkle.
    for (const auto& ref : filledSlots_) {
        if (ContainerQueueSlot* slot = ref.Get())
            if (engine::GameObject* container = slot->GetContainer())
                container->transform().localRotation = engine::IdentityQuaternion();
    }
}

ContainerQueueSlot* ContainersGridUI::Add(const economy::RewardBoxData& box) {
    ContainerQueueSlot* templateSlot = containerSlot.Get();
    if (!templateSlot || !box.CanGive()) return nullptr;
    engine::GameObject& copy =
        engine::Instantiate(templateSlot->gameObject(), templateSlot->transform().parent());
    copy.SetActive(true);
    auto* slot = copy.GetComponent<ContainerQueueSlot>();
    // The id is taken once and used for both the view and ids_, so ids() names the container that
    // is shown. A second call might draw a different one.
    const RewardBoxID id = box.GetRewardID();
    engine::GameObject& container = economy::ContainerBoxView::Create(id, copy.transform(), containerSize,
                                                                      templateSlot->gameObject().layer, 1.0f);
    slot->AddContainer(container, 0.0f);
    economy::ContainerBoxView::Place(container, engine::Vector3(0.0f));
    container.transform().localRotation = engine::IdentityQuaternion();
    filledSlots_.emplace_back(slot);
    ids_.push_back(id);
    Sort();
    return slot;
}

void ContainersGridUI::Remove(ContainerQueueSlot& slot) {
    for (std::size_t i = 0; i < filledSlots_.size(); ++i) {
        if (filledSlots_[i].Get() != &slot) continue;
        filledSlots_.erase(filledSlots_.begin() + static_cast<std::ptrdiff_t>(i));
        ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(i));
        // The slot reference is dead after this line, and so is the caller's.
        engine::DestroyImmediate(&slot.gameObject());
        Sort();
        return;
    }
}

// Sort is not run here, so the grid keeps its last cell size and row count until the next Add.
void ContainersGridUI::RemoveAll() {
    for (const auto& ref : filledSlots_)
        if (ContainerQueueSlot* slot = ref.Get()) engine::DestroyImmediate(&slot->gameObject());
    filledSlots_.clear();
    ids_.clear();
}

// Cells that no longer exist are left out, so the result can be shorter than ids().
std::vector<ContainerQueueSlot*> ContainersGridUI::slots() const {
    std::vector<ContainerQueueSlot*> out;
    for (const auto& ref : filledSlots_)
        if (ContainerQueueSlot* slot = ref.Get()) out.push_back(slot);
    return out;
}

void ContainersGridUI::PopTiles() {
    int i = 0;
    for (const auto& ref : filledSlots_) {
        if (ContainerQueueSlot* slot = ref.Get()) slot->Bounce(focusTilePopDelay * static_cast<float>(i));
        // Counts missing cells too, so a cell's delay follows its position: the cell at index 5
        // bounces after 0.02 × 5 = 0.1 s.
        ++i;
    }
}

// Changes the grid's settings, not the order of the cells. The first matching rule wins: with
// rules for 1 to 4 and 4 to 9, a count of 4 takes the first. When no rule matches, the grid stays
// as it was. The grid is looked up again here because Sort can run before Start has set
// gridLayout.
void ContainersGridUI::Sort() {
    engine::ui::GridLayoutGroup* grid = gridLayout.Get();
    if (!grid) grid = gameObject().GetComponent<engine::ui::GridLayoutGroup>();
    if (!grid) return;
    const int count = Count();
    const auto rule = std::find_if(gridLayoutRows.begin(), gridLayoutRows.end(),
                                   [count](const GridLayoutRows& r) { return r.numItems.Contains(count); });
    if (rule == gridLayoutRows.end()) return;
    grid->cellSize = rule->cellSize;
    grid->constraintCount = rule->numRows;
}

}  // namespace sy::objectives
