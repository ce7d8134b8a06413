#pragma once
// BranchPriority: on a switch node of a branching spline, the order in which the paths leaving the node
// are preferred: at the node, the first entry that is among the possible paths (the same spline, run the
// same way) is taken; when none is, a random possible path. Its network takes BranchingController as its
// path chooser when the node wakes. A node of that network without a BranchPriority is logged and gets a
// random path.
//
// Authored fields: "priority", the preferred paths first: [{"spline": name of the spline's object under the
// network, "direction": "Forwards" or "Backwards"}].
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/spline/branching_spline.h"

namespace engine {
class FieldReader;
}

namespace sy {

class BranchPriority : public engine::Behaviour {
  public:
    std::vector<engine::BranchingPath> priority;
    engine::Ref<engine::BranchingSpline> branchingSpline;
    engine::Ref<engine::SplineSwitchNode> node;

    BranchPriority() = default;
    /// A copy has the authored order; it finds its splines when it wakes.
    BranchPriority(const BranchPriority& other) : Behaviour(other), authored_(other.authored_) {}

    /// An unknown direction is an error naming the field.
    void Read(const engine::FieldReader& r);

    /// The path chooser of a network whose switch nodes carry a BranchPriority.
    static engine::BranchingPath BranchingController(const engine::SplineSwitchNode& switchNode,
                                                     float parameter,
                                                     const std::vector<engine::BranchingPath>& possiblePaths);

  protected:
    void Awake() override;

  private:
    struct Entry {
        std::string spline;
        engine::BranchDirection direction = engine::BranchDirection::Forwards;
    };
    std::vector<Entry> authored_;
};

}  // namespace sy
