/*
 * Turns an authored list of spline names into an order of preference that a spline network
 * consults at its switch nodes. Read keeps only names and directions; Awake looks the names up
 * among the network's splines, fills priority and installs the static chooser. The chooser has no
 * state of its own and finds the right list through the node it is given.
 */
#include "presentation/props/branch_priority.h"

#include "core/containers/list_utils.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace sy {

SY_REGISTER_COMPONENT(BranchPriority);

void BranchPriority::Read(const engine::FieldReader& r) {
    // Reading again replaces the list instead of adding to it.
    authored_.clear();
    for (const engine::FieldReader& entry : r.Array("priority")) {
        Entry e;
        e.spline = entry.Get<std::string>("spline");
        const std::string direction = entry.Get<std::string>("direction", "Forwards");
        if (direction == "Backwards")
            e.direction = engine::BranchDirection::Backwards;
        else if (direction != "Forwards")
            entry.Fail("direction", "\"" + direction + "\" is neither \"Forwards\" nor \"Backwards\"");
        authored_.push_back(std::move(e));
    }
}

void BranchPriority::Awake() {
    node = gameObject().GetComponent<engine::SplineSwitchNode>();
    // The search starts at the parent, and a network that is already set is kept.
    if (!branchingSpline.Get())
        if (const engine::Transform* parent = transform().parent())
            branchingSpline = parent->gameObject().GetComponentInParent<engine::BranchingSpline>();
    engine::BranchingSpline* network = branchingSpline.Get();
    if (!network) {
        engine::Log::Error(this, "BranchPriority on '{0}': no branching spline above it", gameObject().name);
        return;
    }
    priority.clear();
    const std::vector<engine::Spline*> splines = network->Splines();
    for (const Entry& e : authored_) {
        engine::Spline* found = nullptr;
        for (engine::Spline* s : splines)
            if (s->gameObject().name == e.spline) found = s;
        if (!found) {
            engine::Log::Error(
                this, "BranchPriority on '{0}': field 'priority' names '{1}', no spline of its network",
                gameObject().name, e.spline);
            // Only the unknown entry is dropped; the others keep their order.
            continue;
        }
        priority.push_back({engine::Ref<engine::Spline>(*found), e.direction});
    }
    // Every node installs the same function, so it does not matter which node of a network wakes
    // last.
    network->pathChooser = &BranchPriority::BranchingController;
}

engine::BranchingPath BranchPriority::BranchingController(
    const engine::SplineSwitchNode& switchNode, float,
    const std::vector<engine::BranchingPath>& possiblePaths) {
    const BranchPriority* order = switchNode.gameObject().GetComponent<BranchPriority>();
    if (!order) {
        engine::Log::Error("The switch node '{0}' has no BranchPriority: a random way is taken",
                           switchNode.gameObject().name);
    } else {
        // The preferences form the outer loop, so their order decides: with A before B in priority
        // and B before A in possiblePaths, A is returned.
        for (const engine::BranchingPath& preferred : order->priority)
            for (const engine::BranchingPath& path : possiblePaths)
                if (path.spline == preferred.spline && path.direction == preferred.direction) return path;
    }
    return ListUtils::RandomItem(possiblePaths);
}

}  // namespace sy
