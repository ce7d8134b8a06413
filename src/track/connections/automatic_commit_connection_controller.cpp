#include "track/connections/automatic_commit_connection_controller.h"

#include "engine/physics/box_collider.h"

namespace sy {

bool AutoCommitConnectionController::ConnectionTrigger::ConnectsPoints(
    const std::vector<engine::Ref<engine::BoxCollider>>& colliders, const engine::Vector3& fromPos,
    const engine::Vector3& toPos) const {
    const engine::BoxCollider* start = from.Get();
    if (!start || !start->bounds().Contains(fromPos)) return false;
    for (const engine::Ref<engine::BoxCollider>& ref : colliders) {
        const engine::BoxCollider* c = ref.Get();
        if (c && c->bounds().Contains(toPos)) return true;
    }
    return false;
}

bool AutoCommitConnectionController::ShouldLockTrackConnection(const engine::Vector3& from,
                                                               const engine::Vector3& to) const {
    for (const ConnectionTrigger& t : commitTriggers) {
        if (t.IsInLockArea(from, to)) return true;
    }
    return false;
}

bool AutoCommitConnectionController::ShouldCommitTrackConnection(const engine::Vector3& from,
                                                                 const engine::Vector3& to) const {
    for (const ConnectionTrigger& t : commitTriggers) {
        if (t.IsInCommitArea(from, to)) return true;
    }
    return false;
}

bool AutoCommitConnectionController::ShouldLock(const engine::Vector3& from, const engine::Vector3& to) {
    const AutoCommitConnectionController* c = instance();
    return c && c->ShouldLockTrackConnection(from, to);
}

bool AutoCommitConnectionController::ShouldCommit(const engine::Vector3& from, const engine::Vector3& to) {
    const AutoCommitConnectionController* c = instance();
    return c && c->ShouldCommitTrackConnection(from, to);
}

}  // namespace sy
