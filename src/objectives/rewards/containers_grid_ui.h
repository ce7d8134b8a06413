#pragma once
// ContainersGridUI: lays out the containers of a container pack for sale in a grid. Each added reward box
// gets a cell copied from the template cell with one container drawn from the box's chances; the grid's
// cell size and row count follow the first rule whose range holds the number of containers.
#include <memory>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/records/other_save_records.h"

namespace engine {
class FieldReader;
}
namespace engine::ui {
class GridLayoutGroup;
}

namespace sy::economy {
class RewardBoxData;
}

namespace sy::objectives {

class ContainerQueueSlot;

class ContainersGridUI : public engine::Behaviour {
  public:
    struct GridLayoutRows {
        IntRange numItems;  // both ends included
        int numRows = 1;
        engine::Vector2 cellSize{64.0f, 64.0f};
    };

    ContainersGridUI() = default;
    ContainersGridUI(const ContainersGridUI& o)
        : engine::Behaviour(o),
          gridLayoutRows(o.gridLayoutRows),
          focusTilePopDelay(o.focusTilePopDelay),
          containerSize(o.containerSize) {}

    /// The grid; the one on this object unless set.
    engine::Ref<engine::ui::GridLayoutGroup> gridLayout;
    std::vector<GridLayoutRows> gridLayoutRows;
    /// The cell copied for each container; its parent is the grid. Hidden when the grid starts.
    engine::Ref<ContainerQueueSlot> containerSlot;
    float focusTilePopDelay = 0.02f;
    engine::Vector2 containerSize{56.0f, 44.0f};

    /// A new cell holding one container drawn from the box's chances.
    ContainerQueueSlot* Add(const economy::RewardBoxData& box);
    void Remove(ContainerQueueSlot& slot);
    void RemoveAll();
    int Count() const { return static_cast<int>(filledSlots_.size()); }
    std::vector<ContainerQueueSlot*> slots() const;
    /// The identity of each filled cell's container, in order.
    const std::vector<RewardBoxID>& ids() const { return ids_; }
    /// Cell i bounces after focusTilePopDelay × i seconds.
    void PopTiles();
    void Sort();

    /// Authored fields: "gridLayoutRows" (objects with "from", "to", "numRows", "cellSize" [w, h]),
    /// "focusTilePopDelay".
    void Read(const engine::FieldReader& r);

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    std::vector<engine::Ref<ContainerQueueSlot>> filledSlots_;
    std::vector<RewardBoxID> ids_;
};

}  // namespace sy::objectives
