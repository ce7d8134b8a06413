#pragma once
// Carriage: one car of a train (carriage 0 is the locomotive), a pooled scene object that the train's
// layout places each frame along the train's track history. It notices when it begins and finishes passing
// the entrance and the exit, enters and leaves connections, counts its score once, and reports trigger
// contacts with other carriages. Its object sits on the carriage layer with a trigger collider and a
// kinematic body, so collisions and zones can find it.
#include <cstdint>
#include <string>
#include <vector>

#include "core/physics_layers.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/pool/poolable.h"
#include "trains/track_history.h"
#include "trains/trigger_zone_train.h"

namespace engine {
class Collider;
class FieldReader;
class Rigidbody;
class Transform;
}  // namespace engine

namespace sy {

class Train;

class Carriage : public engine::Behaviour, public engine::IPoolable, public ITriggerZoneCarriage {
  public:
    static constexpr int TRAINS_LAYER = PhysicsLayers::TRAINS;
    /// Cargo pieces carried; each adds its weight to the carriage's mass.
    struct CargoLoad {
        std::string cargoKind;
        float cargoWeight = 0.0f;
        /// The piece's scene component riding on the carriage, when the round made one.
        engine::Ref<engine::Component> piece;
    };

    Carriage() = default;
    /// A copy (a pooled instance of a template) has the template's settings and none of its state.
    Carriage(const Carriage& other);
    Carriage& operator=(const Carriage&) = delete;

    // Template settings.
    float frontConnectionPoint = 0.0f;
    float rearConnectionPoint = 0.0f;
    float length = 10.0f;
    float carriageWeight = 100.0f;
    bool isLocomotive = false;
    bool canCarryCargo = false;
    engine::Ref<engine::Transform> axisPoint;
    engine::Ref<engine::Collider> primaryCollider;  // unset: the carriage's own collider
    engine::Ref<engine::Transform> starPosition;
    engine::Ref<engine::Transform> primaryRenderer;

    // State.
    bool collisionEnabled = false;
    bool hasBegunEntering = false;
    bool hasEntered = false;
    bool hasBegunExiting = false;
    bool hasExited = false;
    bool isOnConnection = false;
    bool hasCountedScore = false;
    bool allowsCargoCollection = false;
    engine::Vector3 previousPosition{0.0f};
    engine::Vector3 velocity{0.0f};
    int uniqueCarriageNum = 0;
    std::vector<CargoLoad> cargoList;
    /// Rigid bodies below the carriage (not its own); built when first handed out.
    std::vector<engine::Ref<engine::Rigidbody>> carriageChildRigidBodies;
    bool childRigidBodiesKnown = false;

    // Per-carriage events.
    engine::Event<Carriage&> OnCarriageBeginEntry;
    engine::Event<Carriage&> OnCarriageFinishEntry;
    engine::Event<Carriage&> OnCarriageBeginExiting;
    engine::Event<Carriage&> OnCarriageExited;
    engine::Event<Carriage&, Carriage&> OnHitOtherCarriage;
    engine::Event<Carriage&, Carriage&> OnStoppedCollidingWithCarriage;

    /// Serial numbers handed out so far; only grows.
    static int totalCarriageCount();
    /// Moves on whenever any carriage's placed position changes or a train takes other carriages, so a
    /// value worked out from placed positions holds while this stays the same. Only grows.
    static std::uint64_t placementEpoch();
    static void NotePlacementChanged();

    /// Places the carriage from an iterator standing at its front, and leaves the iterator at its rear.
    void UpdatePosition(TrackHistory::Iterator& iterator);
    /// Once per carriage; the locomotive tells its train.
    void CountScore(bool exitedSuccessfully);
    void HandleLollipopSpinSuccess();

    void AddCargo(const CargoLoad& cargo) { cargoList.push_back(cargo); }
    /// The round's cargo handler takes the pieces back first.
    void ClearCargo();
    /// The cargo given up in a crash: none once the score was counted.
    std::vector<CargoLoad> CrashAllCargo();
    float GetTotalMass() const;

    void SetTrain(Train* t);
    Train* train() const;

    bool IsCarriageNum(int num) const;
    bool IsLocomotive() const override { return IsCarriageNum(0); }

    // What the round's trigger zones ask of a carriage passing them.
    ITriggerZoneTrain* ZoneTrain() const override;
    int UniqueCarriageNumber() const override { return uniqueCarriageNum; }
    bool IsBackCarriage() const { return IsCarriageNum(-1); }
    bool HasBegunEntering() const { return hasBegunEntering; }
    bool HasEntered() const { return hasEntered; }
    bool IsExiting() const { return hasBegunExiting || hasExited; }
    bool IsOnConnection() const { return isOnConnection; }
    bool CanCollide() const { return collisionEnabled; }
    bool HasCountedScore() const { return hasCountedScore; }
    float totalLength() const { return frontConnectionPoint + length + rearConnectionPoint; }
    /// Where the layout last placed the carriage (its world position), kept so per-frame distance tests
    /// need not walk the transform hierarchy.
    engine::Vector3 placedPosition() const { return placedPosition_; }
    engine::Vector3 centerOfVolume() const;
    engine::Vector3 GetFrontPoint() const;
    engine::Transform& StarPosition() const;
    engine::Transform& GetPrimaryRenderer() const;
    /// The collider that stands for the carriage: primaryCollider, else its own.
    engine::Collider* PrimaryCollider() const;
    /// Off screen: the position's horizontal viewport coordinate in the main camera is outside 0..1.
    static bool IsOffscreen(const engine::Transform& t);

    void OnSpawned(engine::Pool& pool) override;
    void OnDespawned(engine::Pool& pool) override;
    /// The hand-out and return steps, also run for carriages made without a pool.
    void HandOut();
    void TakeBack();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Template fields: "frontConnectionPoint", "rearConnectionPoint", "length", "carriageWeight",
    /// "isLocomotive", "canCarryCargo".
    void Read(const engine::FieldReader& r);

  private:
    void DoBeginExit();

    engine::Ref<Train> train_;
    engine::Vector3 placedPosition_{0.0f};
};

}  // namespace sy
