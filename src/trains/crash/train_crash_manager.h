#pragma once
// TrainCrashManager: the round's owner of wrecks. When a train dies in a crash it takes over the
// carriages (they stay in the world, detached, as physical bodies), the cargo they give up and the
// connections the train was using (which vanish a little later, so they are still drawn while the wreck
// flies), applies the impact explosion and announces the salvage. The wreck of an ordinary train waits
// for the salvage window; the wreck of a crash-test train goes to a real-time cleaner. The star a crashed
// train carried is taken off it through the round (ICrashRound::ReleaseStar) and waits with the wreck.
//
// It is the trains' crash handler (ITrainCrashHandler) while it exists.
#include <memory>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "trains/carriage/carriage.h"
#include "trains/train.h"

namespace sy {

class TrainCrashImpactForces;
class TrainCrashRealtimeCleanerData;
class TrackConnection;

/// The real-time cleaner of crash-test wrecks: watches the pieces and hands back those that lie still.
class ITrainCrashCleaner {
  public:
    virtual ~ITrainCrashCleaner() = default;
    virtual void HandleCrashedCarriages(const std::vector<Carriage*>& carriages,
                                        const std::vector<Carriage::CargoLoad>& cargo,
                                        engine::Object* star) = 0;
};

class TrainCrashManager : public SingletonBehaviour<TrainCrashManager>, public ITrainCrashHandler {
  public:
    // Settings.
    float delayBeforeDespawningConnections = 2.0f;
    std::shared_ptr<const TrainCrashImpactForces> impactExplosionsDefault;
    std::shared_ptr<const TrainCrashImpactForces> impactExplosionsCrashMode;
    /// The crash-scoring component, enabled for crash-objective rounds (may be unset).
    engine::Ref<engine::Behaviour> crashScoringSystem;
    /// Tuning of the real-time cleaner, made on this object by the first crash that does not end the round.
    std::shared_ptr<const TrainCrashRealtimeCleanerData> realtimeCrashCleaning;

    // State: the wreck of all crashes not yet cleared.
    std::vector<engine::Ref<Carriage>> carriagesWaitingToBeCleaned;
    std::vector<Carriage::CargoLoad> cargoWaitingToBeCleared;
    std::vector<engine::Ref<engine::Object>> starsToBeCleared;
    int crashedUndeliveredTrains = 0;
    std::shared_ptr<const TrainCrashImpactForces> impactExplosions;

    ITrainCrashCleaner* crashCleaner() const { return crashCleaner_; }
    void SetCrashCleaner(ITrainCrashCleaner* cleaner) { crashCleaner_ = cleaner; }

    void CrashTrain(Train& train, const std::vector<Carriage*>& carriages,
                    const std::vector<TrackConnection*>& connections, const TrainCollisionData& data,
                    bool gameEndingCrash, bool scoreAlreadyCounted) override;

    /// The wreck's carriages that are still there.
    std::vector<Carriage*> WreckCarriages() const;
    /// Each hands over its whole list and starts a new empty one.
    std::vector<Carriage*> RemoveAllCrashedCarsToBeCleaned();
    std::vector<Carriage::CargoLoad> RemoveAllCargoToBeCleared();
    std::vector<engine::Ref<engine::Object>> RemoveAllStarsToBeCleared();
    /// Returns the count and sets it to 0; Deliver also counts them as delivered in the round.
    int ClearUndeliveredTrains();
    int DeliverUndeliveredTrains();
    /// The real-time cleaner's hand-back of a carriage that lies still: it goes back to the carriage pool.
    void RemoveCarriageWaitingToBeCleared(Carriage& carriage);
    /// A crashed carriage has been cleared away (`carriage`: its body's transform): the round's crash
    /// scoring pays for it.
    void ReportCarriagePopped(engine::Transform& carriage);
    bool IsCrashScoringSystemActive() const;

    void Start() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void HandleGameEntered();

    ITrainCrashCleaner* crashCleaner_ = nullptr;
    engine::Subscription gameEntered_;
};

}  // namespace sy
