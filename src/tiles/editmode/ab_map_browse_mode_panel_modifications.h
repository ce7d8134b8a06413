#pragma once
// ABMapBrowseModePanelModifications: for players in its A/B group, adds prepared elements to the world
// map's browse-mode panel on the same object: they are appended to the panel's list of elements shown
// while the map is browsed. Read once, when its object is made.
#include <vector>

#include "engine/object/ref.h"
#include "playerdata/ab/ab_testing_controller.h"

namespace sy {

class UIShowHideTween;

class ABMapBrowseModePanelModifications : public ABModifiedObject {
  public:
    std::vector<engine::Ref<UIShowHideTween>> additionalChildrenToShow;

  protected:
    void ModifyObject(bool groupIsEnabled) override;
};

}  // namespace sy
