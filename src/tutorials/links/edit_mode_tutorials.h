#pragma once
// EditModeTutorials: the map edit mode's own tutorials and the answers its window asks of the parts above
// the tiles. It sits beside the window in the World scene and, at its first frame, fills the edit-mode
// hooks of the map's context: the tutorials tried when the edit mode gains focus (stopping at the first
// that shows) or a drawer slot's trade potential changes (then only those whose flags ask for a completed
// tile trade), the Alloy-tile tutorial of the map's tutorial state, and when the window holds its
// tutorials back (a state chain being pushed, the camera zooming to a factory, the tile shop opening to an
// item) or withdraws its buttons (bought tiles on their way into the drawer). The hooks go with the scene.
//
// Fields (World scene): "tutorials": [conditional tutorials], "mapTutorialState" (the object name of the
// State_MapTutorial).
#include <string>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/object/component.h"
#include "tutorials/conditions/conditional_tutorial.h"

namespace sy {

class MapContext;

class EditModeTutorials : public engine::Behaviour {
  public:
    void Read(const engine::FieldReader& r);

    std::vector<ConditionalTutorial> tutorials;
    std::string mapTutorialState;

    /// Fills the hooks of `context` (done at the first frame with the scene's context).
    void JoinMap(MapContext& context);
    /// Tries the tutorials in order (`tradeOnly`: those whose flags ask for a completed tile trade); true
    /// when one was queued.
    bool TryTutorials(bool tradeOnly) const;

  protected:
    void Start() override;
};

}  // namespace sy
