#pragma once
// ContainersGridUI: the containers of a container pack for sale, laid out in a grid whose rows and cell size
// follow how many containers it holds (the first row rule whose range holds the count; none: the layout
// stays). Each container is drawn from its reward box's chances as it is added.
#include <memory>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
namespace ui {
class GridLayoutGroup;
}
}  // namespace engine

namespace sy::economy {

class RewardBoxData;

class ContainersGridUI : public engine::Behaviour {
  public:
    /// For a count of containers in `numItems` (both ends included): so many rows of cells of that size.
    struct GridLayoutRows {
        IntRange numItems;
        int numRows = 1;
        engine::Vector2 cellSize{72.0f, 56.0f};
    };

    engine::Ref<engine::ui::GridLayoutGroup> gridLayout;
    std::vector<GridLayoutRows> gridLayoutRows;

    /// A slot holding a container of `box` (its first template when its chances are all equal at 0).
    void Add(const RewardBoxData& box);
    void Remove(engine::GameObject& slot);
    void RemoveAll();
    int Count() const { return static_cast<int>(filledSlots_.size()); }
    std::vector<engine::GameObject*> slots() const;
    /// Applies the row rule for the count held.
    void Sort();

  private:
    std::vector<engine::Ref<engine::GameObject>> filledSlots_;
};

}  // namespace sy::economy
