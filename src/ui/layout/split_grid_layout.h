#pragma once
// SplitGridLayout: a panel of two grids side by side (left and right) with an optional panel between
// them, laid out for a number of cells on each side: one square-ish cell size that fits both grids, cells
// made from a template or removed to match the counts, and the cells handed out as attach points. The
// panel takes one of two sizes by the screen's aspect ratio.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Prefab;
class Transform;
class GameObject;
namespace ui {
class GridLayoutGroup;
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace sy {

class SplitGridLayout final : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::GridLayoutGroup> leftGrid;
    engine::Ref<engine::ui::GridLayoutGroup> rightGrid;
    engine::Ref<engine::GameObject> middlePanel;
    float panelSpacing = 0.0f;
    std::shared_ptr<const engine::Prefab> prefab;
    engine::Vector2 maxSize{100.0f, 100.0f};
    engine::Ref<engine::ui::HorizontalLayoutGroup> layoutGroup;
    std::vector<engine::Ref<engine::Transform>> leftAttachPoints;
    std::vector<engine::Ref<engine::Transform>> rightAttachPoints;
    float wideAspectRatio = 2.0f;
    engine::Vector2 sizeForNormalAspectRatio{1160.0f, 490.0f};
    engine::Vector2 sizeForWideAspectRatio{1300.0f, 450.0f};

    SplitGridLayout() = default;
    SplitGridLayout(const SplitGridLayout& other);

    void UpdateLayout(int leftCount, int rightCount);
    void UpdateCellSize(int leftCount, int rightCount);
    /// The first `count` children of `grid`, made from `cell` where there are too few; the rest destroyed.
    static std::vector<engine::Ref<engine::Transform>> SetupGrid(engine::ui::GridLayoutGroup& grid, int count,
                                                                 const engine::Prefab* cell);
    /// The attach point at `index`, clamped into the list; null when the list is empty.
    engine::Transform* GetLeft(int index) const;
    engine::Transform* GetRight(int index) const;
    /// The panel's size for a screen of `width` by `height` pixels.
    engine::Vector2 PanelSizeFor(int width, int height) const;
    /// The cell count the cell size is worked out for: the larger side, plus three quarters of all cells
    /// and a quarter of the larger side.
    static int CellBudget(int leftCount, int rightCount);

    void Start() override;
    void OnDestroy() override;

  private:
    void ApplyPanelSize();

    engine::Subscription screenSize_;
};

}  // namespace sy
