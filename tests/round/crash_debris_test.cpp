// Cargo breaking up in a crash: the parts under a piece fly loose at the crash velocity, freeze, and come
// back under their own parents with their old local poses, at once or flying home; the crash manager
// breaks the cargo of a crashed train, and the pool only hands out whole pieces.
#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include "core/display/tween_additions.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "round/cargo/cargo_spawn_pool.h"
#include "round/cargo/rigid_body_splitter_repairer.h"
#include "round/cargo/train_cargo.h"
#include "support/engine_fixture.h"
#include "trains/carriage/carriage.h"
#include "trains/components/crash/realtime_crash_cleaner.h"
#include "trains/crash/train_collision_data.h"
#include "trains/crash/train_crash_manager.h"
#include "trains/train.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The frame counts below are times: at this step 20 frames are a third of a second, 15 are 0.25 s
// and 10 are about 0.17 s.
constexpr double DEBRIS_FRAME = 1.0 / 60.0;

// Builds pieces by hand, so that each case knows the exact local poses the parts must have again
// after a reset.
class CrashDebrisTest : public testing_support::EngineTest {
  protected:
    /// A part with a kinematic body and a switched-off box, as the cargo models hold them.
    static GameObject& Part(const char* name, engine::Transform& parent, const Vector3& at) {
        GameObject& go = GameObject::Create(name, &parent);
        go.transform().localPosition = at;
        // A turn that is not the identity, so that a reset which forgot the rotation would show.
        go.transform().localRotation = engine::Euler(0.0f, 30.0f, 0.0f);
        // Kinematic, weightless and with its box off is the state at rest; entering crash physics
        // must flip all three, and freezing must flip them back.
        auto& body = go.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        go.AddComponent<engine::BoxCollider>().SetEnabled(false);
        return go;
    }
    /// A carriage-like parent holding a piece: Crate and, nested two levels down, Crate/Holder/Lid.
    sy::TrainCargo& Piece() {
        GameObject& carriage = GameObject::Create("Carriage");
        // Moves world and local positions apart: the crate at local x = 1 lies at world x = 51, so
        // a part detached with its local numbers kept would visibly jump.
        carriage.transform().localPosition = {50.0f, 0.0f, 0.0f};
        GameObject& cargo = GameObject::Create("Cargo", &carriage.transform());
        sy::TrainCargo& piece = cargo.AddComponent<sy::TrainCargo>();
        GameObject& crate = Part("Crate", cargo.transform(), {1.0f, 2.0f, 0.0f});
        // Holder has no body, so it stays attached to the crate while the lid under it is
        // detached. The lid must later find this object again, not the crate or the piece.
        GameObject& holder = GameObject::Create("Holder", &crate.transform());
        holder.transform().localPosition = {0.0f, 1.0f, 0.0f};
        // Half size, so that the scale is also something a reset can get wrong.
        Part("Lid", holder.transform(), {0.5f, 0.25f, 0.0f}).transform().localScale = Vector3(0.5f);
        return piece;
    }
};

// With no Rigidbody in the tree nothing can be set loose, yet the piece still enters the crash
// state with an empty record list, and its main transform falls back to its own.
TEST_F(CrashDebrisTest, APieceWithoutBodiesRecordsNothingAndStaysItsOwnMainPart) {
    GameObject& carriage = GameObject::Create("Carriage");
    GameObject& cargo = GameObject::Create("Cargo", &carriage.transform());
    GameObject::Create("Model", &cargo.transform());
    sy::TrainCargo& piece = cargo.AddComponent<sy::TrainCargo>();
    piece.EnterCrashPhysics({0.0f, 0.0f, 9.0f});
    // Ends the case on failure, because the next line reaches through physicsBodies.
    ASSERT_TRUE(piece.InCrashPhysics());
    EXPECT_TRUE(piece.physicsBodies->originalChildPositions().empty());
    EXPECT_EQ(piece.GetMainTransform(), &cargo.transform());
    EXPECT_TRUE(piece.GetAllFreeRigidBodies().empty());
    EXPECT_EQ(cargo.transform().parent(), nullptr) << "the piece leaves its carriage";
    piece.DisablePhysicsAndReset();
    EXPECT_FALSE(piece.InCrashPhysics());
    EXPECT_EQ(cargo.transform().parent(), nullptr) << "the piece's own object is not put back";
}

// Follows one piece through the whole cycle: loose, flying, frozen in place, then reassembled.
// Crate and lid have bodies and take part as equals, although one hangs below the other.
TEST_F(CrashDebrisTest, PartsFlyLooseAtTheCrashVelocityAndComeBackNestedWithTheirPoses) {
    sy::TrainCargo& piece = Piece();
    // All three are looked up before the crash, since detached parts can no longer be found by
    // walking down from the piece.
    engine::Transform& crate = *piece.transform().Find("Crate");
    engine::Transform& holder = *crate.Find("Holder");
    engine::Transform& lid = *holder.Find("Lid");
    const Vector3 lidWorld = lid.position();
    // Three different components, so a swapped axis or sign would show; the speed is 13.
    const Vector3 velocity{3.0f, 4.0f, -12.0f};
    piece.EnterCrashPhysics(velocity);

    // Hierarchy order, parents first; the owner (no body) is not listed.
    const auto& records = piece.physicsBodies->originalChildPositions();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].tx.Get(), &crate);
    EXPECT_EQ(records[1].tx.Get(), &lid);
    // The record keeps the direct parent, even though that object has no body and is not itself
    // listed.
    EXPECT_EQ(records[1].parent.Get(), &holder);
    EXPECT_EQ(piece.GetMainTransform(), &crate) << "without a body of its own the first part stands for it";
    // Each part becomes a root of its own; a lid still hanging under the crate would be moved by
    // the crate as well as by its own body.
    for (engine::Transform* t : {&crate, &lid}) {
        EXPECT_EQ(t->parent(), nullptr) << t->gameObject().name;
        const auto* body = t->gameObject().GetComponent<engine::Rigidbody>();
        EXPECT_FALSE(body->isKinematic);
        EXPECT_TRUE(body->useGravity);
        EXPECT_EQ(body->velocity(), velocity);
        EXPECT_TRUE(t->gameObject().GetComponent<engine::BoxCollider>()->enabled());
    }
    EXPECT_NEAR(glm::distance(lid.position(), lidWorld), 0.0f, 1e-4f) << "set loose where it was";

    // The horizontal speed is about 12.4, so a third of a second carries the lid some 4 units,
    // well past the limit of 1.
    eng().RunFrames(20, DEBRIS_FRAME);
    EXPECT_GT(glm::distance(lid.position(), lidWorld), 1.0f) << "the lid flew";
    // Freezing alone only stops the parts: bodies and boxes return to their state at rest, and the
    // piece still lists them as free.
    piece.DisablePhysics();
    for (engine::Transform* t : piece.GetAllFreeRigidBodies()) {
        const auto* body = t->gameObject().GetComponent<engine::Rigidbody>();
        EXPECT_TRUE(body->isKinematic);
        EXPECT_FALSE(body->useGravity);
        EXPECT_FALSE(t->gameObject().GetComponent<engine::BoxCollider>()->enabled());
    }

    // The parts are already frozen here, so the full reset must also work after a separate
    // DisablePhysics.
    piece.DisablePhysicsAndReset();
    EXPECT_FALSE(piece.InCrashPhysics());
    EXPECT_EQ(crate.parent(), &piece.transform());
    EXPECT_EQ(lid.parent(), &holder) << "back under the same intermediate object";
    EXPECT_NEAR(glm::distance(lid.localPosition, Vector3(0.5f, 0.25f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(lid.localScale, Vector3(0.5f)), 0.0f, 1e-5f);
    // The product is the turn left between the two rotations, zero if they are equal. The
    // tolerance is wider because an angle taken by acos from w near 1 can turn a rounding error of
    // 6e-8 into about 7e-4.
    EXPECT_NEAR(glm::angle(lid.localRotation * glm::inverse(engine::Euler(0.0f, 30.0f, 0.0f))), 0.0f, 1e-3f);
}

// Here the owner is itself the flying body. It counts as free and gets the velocity, but a reset
// only freezes it: it stays where it landed, without a parent.
TEST_F(CrashDebrisTest, APieceWithABodyOfItsOwnFliesAndFreezesButIsNotPutBack) {
    GameObject& carriage = GameObject::Create("Carriage");
    GameObject& cargo = GameObject::Create("Cargo", &carriage.transform());
    cargo.AddComponent<engine::Rigidbody>().isKinematic = true;
    cargo.AddComponent<engine::BoxCollider>().SetEnabled(false);
    sy::TrainCargo& piece = cargo.AddComponent<sy::TrainCargo>();
    piece.EnterCrashPhysics({0.0f, 0.0f, 20.0f});
    EXPECT_EQ(piece.GetMainTransform(), &cargo.transform());
    ASSERT_EQ(piece.GetAllFreeRigidBodies().size(), 1u);
    EXPECT_EQ(cargo.GetComponent<engine::Rigidbody>()->velocity(), Vector3(0.0f, 0.0f, 20.0f));
    eng().RunFrames(10, DEBRIS_FRAME);
    const Vector3 flown = cargo.transform().position();
    // At 20 units a second, 10 frames cover about 3.3 units.
    EXPECT_GT(flown.z, 1.0f);
    piece.DisablePhysicsAndReset();
    EXPECT_TRUE(cargo.GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_EQ(cargo.transform().parent(), nullptr);
    // Compared exactly, since the reset must leave the position untouched rather than compute it
    // again.
    EXPECT_EQ(cargo.transform().position(), flown);
}

// The animated reset reparents at once while keeping the world position, then moves the local pose
// to the recorded one. The piece therefore counts as out of crash physics while its parts are
// still on their way.
TEST_F(CrashDebrisTest, TheAnimatedResetStartsFromWhereThePartsLieAndEndsOnTheirPoses) {
    sy::TrainCargo& piece = Piece();
    engine::Transform& crate = *piece.transform().Find("Crate");
    piece.EnterCrashPhysics({0.0f, 10.0f, 0.0f});
    eng().RunFrames(15, DEBRIS_FRAME);
    // Taken just before the reset, as the place where the tween has to begin.
    const Vector3 lying = crate.position();
    sy::GoTweenData tween;
    tween.duration = 0.5f;
    piece.DisablePhysicsAndResetAnimated(tween);
    EXPECT_FALSE(piece.InCrashPhysics());
    EXPECT_EQ(crate.parent(), &piece.transform());
    EXPECT_NEAR(glm::distance(crate.position(), lying), 0.0f, 1e-4f) << "no jump at the start";
    // The tween lasts 0.5 s, or 30 frames, so 5 frames are a sixth of the way.
    eng().RunFrames(5, DEBRIS_FRAME);
    const float midway = glm::distance(crate.localPosition, Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_GT(midway, 0.01f) << "still flying home";
    eng().RunSeconds(1.0, DEBRIS_FRAME);
    EXPECT_NEAR(glm::distance(crate.localPosition, Vector3(1.0f, 2.0f, 0.0f)), 0.0f, 1e-3f);
}

// Goes the whole way from the crash call to the clean-up: the manager takes the velocity from the
// carriage, breaks its cargo and queues the piece, and the cleaner empties that queue when the
// duration has passed.
TEST_F(CrashDebrisTest, TheCrashManagerBreaksTheCargoOfACrashedTrainAndTheCleanerGivesItBack) {
    GameObject& managerObject = GameObject::Create("Crashes");
    sy::TrainCrashManager& manager = managerObject.AddComponent<sy::TrainCrashManager>();
    auto cleaning = std::make_shared<sy::TrainCrashRealtimeCleanerData>();
    // The checks below fall on either side of this time, at 0.4 s and 0.8 s.
    cleaning->duration = 0.5f;
    manager.realtimeCrashCleaning = cleaning;
    sy::Train& train = GameObject::Create("Train").AddComponent<sy::Train>();
    GameObject& carriageObject = GameObject::Create("Wagon");
    sy::Carriage& carriage = carriageObject.AddComponent<sy::Carriage>();
    carriage.velocity = {0.0f, 0.0f, 15.0f};
    sy::TrainCargo& piece = Piece();
    // Piece() hangs the cargo under a plain object; it moves to the wagon, whose Carriage holds
    // the velocity the parts must inherit.
    piece.transform().SetParent(&carriage.transform(), false);
    carriage.AddCargo({"CARGO_COAL", 10.0f, engine::Ref<engine::Component>(&piece)});
    eng().Frame(DEBRIS_FRAME);

    manager.CrashTrain(train, {&carriage}, {}, sy::TrainCollisionData{}, false, false);
    ASSERT_TRUE(piece.InCrashPhysics());
    // The piece has no body of its own, so this is the crate.
    engine::Transform& crate = *piece.GetMainTransform();
    EXPECT_EQ(crate.gameObject().GetComponent<engine::Rigidbody>()->velocity(), carriage.velocity);
    ASSERT_EQ(manager.cargoWaitingToBeCleared.size(), 1u);

    // The real-time cleaner watches the loose parts and, once their time is up, gives the piece back (no
    // pool here: it goes, its parts with it).
    const engine::Ref<sy::TrainCargo> kept(&piece);
    // Handles that can still be asked after destruction, when the plain references above would
    // dangle.
    const engine::Ref<engine::GameObject> part(&crate.gameObject());
    eng().RunSeconds(0.4, DEBRIS_FRAME);
    EXPECT_TRUE(kept.IsAlive()) << "still flying";
    eng().RunSeconds(0.4, DEBRIS_FRAME);
    EXPECT_TRUE(manager.cargoWaitingToBeCleared.empty());
    EXPECT_FALSE(kept.IsAlive());
    // A loose crate has no parent, so destroying the piece alone would leave it in the scene.
    EXPECT_FALSE(part.IsAlive()) << "no loose part is left lying";
}

// Returns a piece that is still broken up. No frame runs before the check, so the parts must be
// put back within the call itself.
TEST_F(CrashDebrisTest, ThePoolOnlyTakesBackWholePieces) {
    sy::TrainCargo& piece = Piece();
    engine::Transform& crate = *piece.transform().Find("Crate");
    piece.EnterCrashPhysics({0.0f, 0.0f, 15.0f});
    sy::CargoSpawnPool::StaticReturn(piece);
    EXPECT_EQ(crate.parent(), &piece.transform()) << "put back before the piece goes";
}

}  // namespace
