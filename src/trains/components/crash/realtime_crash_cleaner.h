#pragma once
// TrainCrashRealtimeCleaner: watches the wreck of crashes that do not end the round and hands each piece
// back to the owner of wrecks as soon as it has lain still for a while, or at the latest after a fixed
// time, so wrecks never pile up while the round goes on. Wrecks of a round-ending crash are never handed
// to it: they stay for the salvage screen.
//
// The owner of wrecks (the crash manager) implements IRealtimeCrashCleanerHost; it adds the cleaner to
// its own object on the first crash that needs it and sets the data and the host right after.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "trains/carriage/carriage.h"

namespace engine {
class Rigidbody;
}

namespace sy {

/// The cleaner's tuning (the crash manager's `realtimeCrashCleaning`).
class TrainCrashRealtimeCleanerData : public engine::DataAsset {
  public:
    /// A piece watched longer than this is cleared; negative: no time limit.
    float duration = 3.0f;
    /// A piece at or below this speed (world units per second) is at rest.
    float minVelocity = 1.0f;
    /// A piece at rest without a break for longer than this is cleared; negative: no rest test.
    float restingTimer = 1.0f;
    /// Resource path of the animated cleaner that floats cleared pieces away (used by the owner).
    std::string cleaner;

    float minVelocitySq() const { return minVelocity * minVelocity; }

    /// Fields "duration", "minVelocity", "restingTimer", "cleaner".
    void Read(const engine::FieldReader& r) override;
};

/// What the cleaner calls on the owner of wrecks.
class IRealtimeCrashCleanerHost {
  public:
    virtual ~IRealtimeCrashCleanerHost() = default;
    virtual void RemoveCarriageWaitingToBeCleared(Carriage& carriage) = 0;
    virtual void RemoveCargoWaitingToBeCleared(const Carriage::CargoLoad& cargo) = 0;
    /// The loose physics bodies of a crashed cargo piece; none means it is at rest.
    virtual std::vector<engine::Rigidbody*> GetAllFreeRigidBodies(const Carriage::CargoLoad& cargo) = 0;
    /// Collects the star a crashed train released.
    virtual void CollectStar(engine::Object& star) = 0;
};

class TrainCrashRealtimeCleaner : public engine::Behaviour {
  public:
    /// One watched piece: exactly one of `carriage` and `cargo` is set.
    struct WatchingBody {
        engine::Ref<Carriage> carriage;
        std::optional<Carriage::CargoLoad> cargo;
        float lifeTime = 0.0f;
        float restTime = 0.0f;

        WatchingBody() = default;
        explicit WatchingBody(Carriage& c) : carriage(&c) {}
        explicit WatchingBody(Carriage::CargoLoad c) : cargo(std::move(c)) {}
    };

    std::shared_ptr<const TrainCrashRealtimeCleanerData> crashCleanerData;
    IRealtimeCrashCleanerHost* host = nullptr;
    std::vector<WatchingBody> bodies;

    /// Watches the cargo, then the carriages, in the given order; a released star is collected at once.
    void HandleCrashedCarriages(const std::vector<Carriage*>& carriages,
                                const std::vector<Carriage::CargoLoad>& cargo,
                                engine::Object* star = nullptr);

    void Update() override;
    /// One frame of `deltaTime` scaled seconds: times the pieces, then clears the finished ones.
    void Tick(float deltaTime);

  private:
    bool IsAtRest(const WatchingBody& body) const;
    bool IsFinished(const WatchingBody& body) const;
    void Clear(WatchingBody& body);
};

}  // namespace sy
