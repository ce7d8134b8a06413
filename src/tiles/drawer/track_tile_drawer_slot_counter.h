#pragma once
// TrackTileDrawerSlotCounter: draws a stack's count as a row of small icons, up to a limit, with an
// overflow mark for more.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
}

namespace sy {

class TrackTileDrawerSlot;

class TrackTileDrawerSlotCounter : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> counterParent;
    engine::Ref<engine::GameObject> counterIcon;  // the template, hidden
    engine::Ref<engine::GameObject> counterOverflowIcon;
    int minNumToDisplay = 1;
    int maxIconsToDisplay = 7;
    engine::Ref<TrackTileDrawerSlot> slot;

    int tileCount() const;
    void UpdateLabel();
    /// Icons made so far (the list grows, never shrinks).
    const std::vector<engine::Ref<engine::GameObject>>& counterIcons() const { return counterIcons_; }
    int ActiveIconCount() const;

  protected:
    void Start() override;

  private:
    std::vector<engine::Ref<engine::GameObject>> counterIcons_;
};

}  // namespace sy
