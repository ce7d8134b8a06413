/*
 * Answers whether a dragged connection should lock or be laid, by testing its two end points
 * against boxes found among the object's children. Read keeps only the names of the boxes, and
 * Awake turns them into references, so the questions find no authored triggers before Awake has
 * run. The static ShouldLock and ShouldCommit go through the singleton instance to the member
 * tests, which walk commitTriggers.
 */
#include "track/connections/automatic_commit_connection_controller.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"

namespace sy {

SY_REGISTER_COMPONENT(AutoCommitConnectionController);

void AutoCommitConnectionController::Read(const engine::FieldReader& r) {
    file_ = r.file();
    authored_.clear();
    for (const engine::FieldReader& t : r.Array("commitTriggers")) {
        AuthoredTrigger trigger;
        t.Read("from", trigger.from);
        t.Read("lockTriggers", trigger.lockTriggers);
        t.Read("commitTriggers", trigger.commitTriggers);
        authored_.push_back(std::move(trigger));
    }
}

// An empty name takes the same path as an unknown child or a child without a box: it is logged and
// gives null.
engine::BoxCollider* AutoCommitConnectionController::FindBox(const std::string& name,
                                                             const std::string& field) const {
    engine::Transform* t = name.empty() ? nullptr : transform().Find(name);
    engine::BoxCollider* box = t ? t->gameObject().GetComponent<engine::BoxCollider>() : nullptr;
    if (!box)
        engine::Log::Error("{0}: field '{1}': no box collider on a child named \"{2}\"; the area is left out",
                           file_, field, name);
    return box;
}

void AutoCommitConnectionController::Awake() {
    SingletonBehaviour::Awake();
    // With nothing authored, triggers already put in commitTriggers by other code stay; otherwise
    // the list is rebuilt from the names.
    if (authored_.empty()) return;
    commitTriggers.clear();
    for (std::size_t i = 0; i < authored_.size(); ++i) {
        const AuthoredTrigger& a = authored_[i];
        // Prefix for the log, so a bad second lock name in the first trigger is reported as
        // commitTriggers[0].lockTriggers[1].
        const std::string at = "commitTriggers[" + std::to_string(i) + "].";
        ConnectionTrigger trigger;
        trigger.from = FindBox(a.from, at + "from");
        for (std::size_t j = 0; j < a.lockTriggers.size(); ++j)
            if (engine::BoxCollider* box =
                    FindBox(a.lockTriggers[j], at + "lockTriggers[" + std::to_string(j) + "]"))
                trigger.lockTriggers.push_back(box);
        for (std::size_t j = 0; j < a.commitTriggers.size(); ++j)
            if (engine::BoxCollider* box =
                    FindBox(a.commitTriggers[j], at + "commitTriggers[" + std::to_string(j) + "]"))
                trigger.commitTriggers.push_back(box);
        // The trigger is kept even when its start box was not found, but ConnectsPoints then
        // answers no for it.
        commitTriggers.push_back(std::move(trigger));
    }
}

// The test has a direction. With a start box spanning 0 to 2 on x and a target box 8 to 10, the
// other axes matching, going from 1 to 9 connects, while 9 to 1 does not. An empty collider list
// never connects.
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
    AutoCommitConnectionController* c = instance();
    // The touch controller lays the connection on every yes.
    if (!c || !c->ShouldCommitTrackConnection(from, to)) return false;
    // A yes changes the count, so ask once per connection to be laid; ShouldCommitTrackConnection
    // gives the same answer without counting.
    ++c->connectionsCommitted;
    return true;
}

}  // namespace sy
