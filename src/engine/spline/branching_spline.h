#pragma once
// BranchingSpline: a network of splines (the Spline components on its children) joined at switch nodes
// (the SplineSwitchNode components on its children). A path is a spline and the way it is run; a follower
// that reaches the end of its path at a switch node asks the network for the next one: the paths leaving
// that node (every spline with an end within the node's `radius`, run away from it), except the way back
// along the path it came on. The path chooser picks among them; without one, a random path is taken.
//
// Authored fields: "seed" (of the default chooser's random numbers).
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/spline/spline.h"

namespace engine {

class FieldReader;
class GameObject;

enum class BranchDirection : int { Forwards = 0, Backwards = 1 };

/// A spline and the way it is run.
struct BranchingPath {
    Ref<Spline> spline;
    BranchDirection direction = BranchDirection::Forwards;

    bool operator==(const BranchingPath&) const = default;
    /// The spline's parameter where the path starts and where it ends.
    float StartParameter() const { return direction == BranchDirection::Forwards ? 0.0f : 1.0f; }
    float EndParameter() const { return 1.0f - StartParameter(); }
    /// The same spline run the other way.
    BranchingPath Reversed() const {
        return {spline, direction == BranchDirection::Forwards ? BranchDirection::Backwards
                                                               : BranchDirection::Forwards};
    }
};

/// A place where the ends of a network's splines meet.
class SplineSwitchNode : public Component {
  public:
    /// How near a spline's end must be to belong to the node (world units).
    float radius = 0.5f;

    /// Authored: "radius".
    void Read(const FieldReader& r);
};

class BranchingSpline : public Behaviour {
  public:
    /// Picks the next path at `node`, reached at `parameter` of the path arrived on, among `possible` (never
    /// empty). The answer should be one of `possible`; any other answer is replaced by the first of them.
    using PathChooser = std::function<BranchingPath(const SplineSwitchNode& node, float parameter,
                                                    const std::vector<BranchingPath>& possible)>;

    PathChooser pathChooser;
    std::uint32_t seed = 0;

    BranchingSpline() = default;
    /// A copy keeps the seed and no chooser: its own nodes set theirs when they wake.
    BranchingSpline(const BranchingSpline& other) : Behaviour(other), seed(other.seed) {}

    void Read(const FieldReader& r);

    /// The network's splines and switch nodes, in child order.
    std::vector<Spline*> Splines() const;
    std::vector<SplineSwitchNode*> SwitchNodes() const;
    /// The switch node at the end of `path`, or null (a dead end).
    SplineSwitchNode* NodeAtEnd(const BranchingPath& path) const;
    /// The paths leaving `node`, in child order, without the way back along `arrived`.
    std::vector<BranchingPath> PossiblePaths(const SplineSwitchNode& node,
                                             const BranchingPath& arrived) const;
    /// The path to run after `arrived`: the chooser's pick at the node at its end; the way back along it
    /// at a dead end (or a node with no other way out).
    BranchingPath NextPath(const BranchingPath& arrived);

  protected:
    void Awake() override { random_.seed(seed); }

  private:
    std::minstd_rand random_;
};

}  // namespace engine
