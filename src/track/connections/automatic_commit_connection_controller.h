#pragma once
// AutoCommitConnectionController: the areas of a level in which a dragged connection locks and, once the
// finger reaches a commit area, is laid on its own, so the player can go on dragging a chain of
// connections in one gesture. The touch controller asks it with the world position of the connection's
// from-point and the finger's position; without one in the scene both answers are no.
//
// Authored on a level's scene object whose children hold the trigger boxes (BoxColliders):
// {"type": "AutoCommitConnectionController", "commitTriggers": [{"from": "child name",
//  "lockTriggers": ["child name", …], "commitTriggers": ["child name", …]}, …]}
#include <string>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"

namespace engine {
class BoxCollider;
class FieldReader;
}  // namespace engine

namespace sy {

class AutoCommitConnectionController : public SingletonBehaviour<AutoCommitConnectionController> {
  public:
    AutoCommitConnectionController() = default;
    // A copy (a level template instantiated) finds its boxes again below its own object when it wakes.
    AutoCommitConnectionController(const AutoCommitConnectionController& other)
        : SingletonBehaviour(other), authored_(other.authored_), file_(other.file_) {}

    /// A start area and the lock and commit areas a connection from it may reach (authored boxes).
    struct ConnectionTrigger {
        bool IsInLockArea(const engine::Vector3& fromPos, const engine::Vector3& toPos) const {
            return ConnectsPoints(lockTriggers, fromPos, toPos);
        }
        bool IsInCommitArea(const engine::Vector3& fromPos, const engine::Vector3& toPos) const {
            return ConnectsPoints(commitTriggers, fromPos, toPos);
        }
        /// fromPos lies inside the world bounds of `from`, and toPos inside those of one of `colliders`.
        bool ConnectsPoints(const std::vector<engine::Ref<engine::BoxCollider>>& colliders,
                            const engine::Vector3& fromPos, const engine::Vector3& toPos) const;

        engine::Ref<engine::BoxCollider> from;
        std::vector<engine::Ref<engine::BoxCollider>> lockTriggers;
        std::vector<engine::Ref<engine::BoxCollider>> commitTriggers;
    };

    /// The first trigger, in order, that connects the points through its lock areas.
    bool ShouldLockTrackConnection(const engine::Vector3& from, const engine::Vector3& to) const;
    /// The first trigger that connects the points through its commit areas.
    bool ShouldCommitTrackConnection(const engine::Vector3& from, const engine::Vector3& to) const;
    /// The touch controller's questions, answered no without a controller in the scene.
    static bool ShouldLock(const engine::Vector3& from, const engine::Vector3& to);
    static bool ShouldCommit(const engine::Vector3& from, const engine::Vector3& to);
    /// Walks the triggers; checks nothing.
    void ValidateColliders() const {}

    std::vector<ConnectionTrigger> commitTriggers;
    /// Connections laid on their own by a commit area this round.
    int connectionsCommitted = 0;

    void Read(const engine::FieldReader& r);
    void Awake() override;

  private:
    /// The authored trigger: the names of its boxes below this object.
    struct AuthoredTrigger {
        std::string from;
        std::vector<std::string> lockTriggers;
        std::vector<std::string> commitTriggers;
    };
    /// The box on the named object below this one; null (logged, naming the field) when there is none.
    engine::BoxCollider* FindBox(const std::string& name, const std::string& field) const;

    std::vector<AuthoredTrigger> authored_;
    std::string file_;
};

}  // namespace sy
