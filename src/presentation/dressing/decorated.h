#pragma once
// Decorated: a scene object that event decorations may dress. It names its attachment points, each a kind
// (a roof ridge, a tree, the ground) and the child objects where decorations are hung, and hands itself to
// the decorator the first time it is active; the decorator dresses it in the next frame with the current
// set.
//
//   {"type": "Decorated", "attachments": [{"id": "Level_RoofRidges", "transforms": ["Roof/Ridge"]}]}
// Transforms are paths below the object ("" is the object itself); a path that finds nothing is logged
// and left out.
#include <vector>

#include "engine/object/component.h"
#include "presentation/dressing/attachment.h"

namespace engine {
class FieldReader;
}

namespace sy::EventDressing {

class Decorator;

class Decorated : public engine::Behaviour {
  public:
    std::vector<Attachment> attachments;

    Decorated() = default;
    Decorated(const Decorated& other);

    void Read(const engine::FieldReader& r);
    void Awake() override;
    void OnEnable() override;

  private:
    struct AuthoredAttachment {
        Attachment::Id id;
        std::vector<std::string> paths;
    };
    std::vector<AuthoredAttachment> authored_;
    bool registered_ = false;
};

}  // namespace sy::EventDressing
