/*
 * Works out the way through a network from world positions alone: no table says which spline
 * touches which node. NextPath asks NodeAtEnd for the node where the arrived path ends, gathers
 * the ways out with PossiblePaths, and lets the chooser or the random engine pick one. Splines and
 * nodes are collected from the children on each call, so there is no list here to keep up to date.
 */
#include "engine/spline/branching_spline.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace engine {

SY_REGISTER_COMPONENT(SplineSwitchNode);
SY_REGISTER_COMPONENT(BranchingSpline);

void SplineSwitchNode::Read(const FieldReader& r) {
    r.Read("radius", radius);
}

void BranchingSpline::Read(const FieldReader& r) {
    r.Read("seed", seed);
}

std::vector<Spline*> BranchingSpline::Splines() const {
    return gameObject().GetComponentsInChildren<Spline>(true);
}

std::vector<SplineSwitchNode*> BranchingSpline::SwitchNodes() const {
    return gameObject().GetComponentsInChildren<SplineSwitchNode>(true);
}

SplineSwitchNode* BranchingSpline::NodeAtEnd(const BranchingPath& path) const {
    const Spline* spline = path.spline.Get();
    if (!spline) return nullptr;
    const Vector3 end = spline->GetPosition(path.EndParameter());
    // The first node in child order whose radius covers the end wins, not the nearest one, so
    // order settles overlapping nodes.
    for (SplineSwitchNode* node : SwitchNodes())
        if (glm::distance(node->transform().position(), end) <= node->radius) return node;
    return nullptr;
}

std::vector<BranchingPath> BranchingSpline::PossiblePaths(const SplineSwitchNode& node,
                                                          const BranchingPath& arrived) const {
    std::vector<BranchingPath> paths;
    const Vector3 at = node.transform().position();
    const BranchingPath back = arrived.Reversed();
    for (Spline* spline : Splines()) {
        for (BranchDirection direction : {BranchDirection::Forwards, BranchDirection::Backwards}) {
            const BranchingPath path{Ref<Spline>(*spline), direction};
            // Drops only the exact reverse. A loop with both ends at the node, arrived on
            // Forwards, loses Backwards but may be run Forwards again.
            if (path == back) continue;
            if (glm::distance(spline->GetPosition(path.StartParameter()), at) <= node.radius)
                paths.push_back(path);
        }
    }
    return paths;
}

BranchingPath BranchingSpline::NextPath(const BranchingPath& arrived) {
    const SplineSwitchNode* node = NodeAtEnd(arrived);
    const std::vector<BranchingPath> possible =
        node ? PossiblePaths(*node, arrived) : std::vector<BranchingPath>{};
    // Past this line node is not null and possible.size() - 1 cannot wrap, as a null node gives an
    // empty list.
    if (possible.empty()) return arrived.Reversed();
    if (pathChooser) {
        const BranchingPath chosen = pathChooser(*node, arrived.EndParameter(), possible);
        return std::find(possible.begin(), possible.end(), chosen) != possible.end() ? chosen
                                                                                     : possible.front();
    }
    std::uniform_int_distribution<std::size_t> pick(0, possible.size() - 1);
    return possible[pick(random_)];
}

}  // namespace engine
