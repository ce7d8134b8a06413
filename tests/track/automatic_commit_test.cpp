// Automatic commit areas: a connection dragged from a start box locks in a lock box and commits in a
// commit box.
#include <gtest/gtest.h>

#include "engine/assets/prefab.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "support/engine_fixture.h"
#include "track/connections/automatic_commit_connection_controller.h"

using sy::AutoCommitConnectionController;

namespace {

// A controller is given areas, and connections are then described to it by their two end points,
// with no track built. Most questions go through the static ShouldLock() and ShouldCommit(), which
// find the controller themselves; one test asks its controller directly. Areas are attached by
// pointer in the first two tests and by name from a prefab in the last.
class AutoCommitTest : public testing_support::EngineTest {
  protected:
    // The tests put differently placed boxes 100 or more apart, far beyond the size of 20, so a
    // point belongs to one place only. The returned pointer is not owned by the caller; the box
    // belongs to its game object.
    engine::BoxCollider* Box(const engine::Vector3& centre, float size = 20.0f) {
        engine::GameObject& go = engine::GameObject::Create("Area");
        go.transform().localPosition = centre;
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.size = engine::Vector3(size);
        box.isTrigger = true;
        return &box;
    }
};

TEST_F(AutoCommitTest, LocksAndCommitsConnectionsInsideTheBoxes) {
    const engine::Vector3 start(0, 0, 0), lockAt(100, 0, 0), commitAt(200, 0, 0), elsewhere(0, 0, 300);
    // This has to come before the controller is added: the same question is answered with yes in
    // the first case below.
    EXPECT_FALSE(AutoCommitConnectionController::ShouldLock(start, lockAt));  // no controller: no

    engine::GameObject& go = engine::GameObject::Create("AutoCommit");
    auto& controller = go.AddComponent<AutoCommitConnectionController>();
    AutoCommitConnectionController::ConnectionTrigger trigger;
    trigger.from = Box(start);
    trigger.lockTriggers = {Box(lockAt)};
    trigger.commitTriggers = {Box(commitAt)};
    // Two lists share a name: the controller's commitTriggers holds whole triggers, while the one
    // inside a trigger holds its commit boxes. The trigger is copied in, so it must be complete by
    // now.
    controller.commitTriggers.push_back(trigger);

    struct Case {
        engine::Vector3 from, to;
        bool lock, commit;
    };
    // Both ends count. A connection that ends in the lock or commit box but starts elsewhere gets
    // no for both questions, and a lock box does not commit, nor a commit box lock.
    for (const Case& k : {Case{start, lockAt, true, false}, Case{start, commitAt, false, true},
                          Case{start, elsewhere, false, false}, Case{elsewhere, lockAt, false, false},
                          Case{elsewhere, commitAt, false, false}}) {
        EXPECT_EQ(AutoCommitConnectionController::ShouldLock(k.from, k.to), k.lock);
        EXPECT_EQ(AutoCommitConnectionController::ShouldCommit(k.from, k.to), k.commit);
    }
}

TEST_F(AutoCommitTest, ATriggerWithoutLockAreasNeverLocksAndTheFirstMatchDecides) {
    engine::GameObject& go = engine::GameObject::Create("AutoCommit");
    auto& controller = go.AddComponent<AutoCommitConnectionController>();
    AutoCommitConnectionController::ConnectionTrigger noLocks;
    noLocks.from = Box({0, 0, 0});
    noLocks.commitTriggers = {Box({100, 0, 0})};
    controller.commitTriggers.push_back(noLocks);
    EXPECT_FALSE(controller.ShouldLockTrackConnection({0, 0, 0}, {100, 0, 0}));
    EXPECT_TRUE(controller.ShouldCommitTrackConnection({0, 0, 0}, {100, 0, 0}));

    // The copy keeps the start and commit boxes and adds a lock box at the place of the commit
    // box. The first trigger still fits the start but has no lock areas, so the search must go on
    // to this one instead of ending there.
    AutoCommitConnectionController::ConnectionTrigger later = noLocks;
    later.lockTriggers = {Box({100, 0, 0})};
    controller.commitTriggers.push_back(later);
    EXPECT_TRUE(controller.ShouldLockTrackConnection({0, 0, 0}, {100, 0, 0}));  // the second one locks
}

// A level authors its areas by the names of the boxes below the controller; a name without a box is
// logged with its field and left out.
TEST_F(AutoCommitTest, AnAuthoredControllerFindsItsBoxesByName) {
    engine::Prefab prefab;
    // The file name is set by hand because the logged error is expected to begin with it.
    prefab.file = "chain.json";
    prefab.object = nlohmann::json::parse(R"({
        "name": "Chain",
        "components": [{"type": "AutoCommitConnectionController", "commitTriggers": [
            {"from": "Start", "lockTriggers": ["Lock", "Nowhere"], "commitTriggers": ["Commit"]}]}],
        "children": [
            {"name": "Start", "components": [{"type": "BoxCollider", "size": [20, 20, 20]}]},
            {"name": "Lock", "position": [100, 0, 0], "components": [{"type": "BoxCollider", "size": [20, 20, 20]}]},
            {"name": "Commit", "position": [200, 0, 0], "components": [{"type": "BoxCollider", "size": [20, 20, 20]}]}
        ]})");
    // The capture must exist before Instantiate(), which is where the missing name is logged.
    engine::LogCapture log;
    engine::Instantiate(prefab);
    // The indices are zero-based: the second lock name, Nowhere, of the first trigger. The lock
    // check that follows shows that the valid name beside it still works.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "chain.json: field 'commitTriggers[0].lockTriggers[1]'"), 1);
    EXPECT_TRUE(AutoCommitConnectionController::ShouldLock({0, 0, 0}, {100, 0, 0}));
    EXPECT_FALSE(AutoCommitConnectionController::ShouldCommit({0, 0, 0}, {100, 0, 0}));
    EXPECT_TRUE(AutoCommitConnectionController::ShouldCommit({0, 0, 0}, {200, 0, 0}));
    // Of the three questions above, only the commit that was answered with yes is counted; the
    // lock and the refused commit leave the counter alone. ShouldCommit() therefore changes state,
    // and an extra call in this test would alter the number.
    EXPECT_EQ(AutoCommitConnectionController::instance()->connectionsCommitted, 1) << "each yes lays one";
}

}  // namespace
