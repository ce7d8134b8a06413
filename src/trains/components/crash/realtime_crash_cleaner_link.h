#pragma once
// Joins the realtime crash cleaner to the crash manager: the manager hands every crash that does not end
// the round to its ITrainCrashCleaner, and the cleaner hands finished pieces back to the manager. The
// link and the cleaner live on the manager's own object.
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "trains/components/crash/realtime_crash_cleaner.h"
#include "trains/crash/train_crash_manager.h"

namespace sy {

class TrainCrashRealtimeCleanerLink : public engine::Behaviour,
                                      public ITrainCrashCleaner,
                                      public IRealtimeCrashCleanerHost {
  public:
    /// The manager's cleaner: made on the manager's object with `data` the first time, and registered.
    static TrainCrashRealtimeCleaner& Install(TrainCrashManager& manager,
                                              std::shared_ptr<const TrainCrashRealtimeCleanerData> data);

    engine::Ref<TrainCrashManager> manager;
    engine::Ref<TrainCrashRealtimeCleaner> cleaner;

    // ITrainCrashCleaner.
    void HandleCrashedCarriages(const std::vector<Carriage*>& carriages,
                                const std::vector<Carriage::CargoLoad>& cargo, engine::Object* star) override;

    // IRealtimeCrashCleanerHost.
    void RemoveCarriageWaitingToBeCleared(Carriage& carriage) override;
    /// Takes the first waiting cargo of the same kind and weight out of the manager's list.
    void RemoveCargoWaitingToBeCleared(const Carriage::CargoLoad& cargo) override;
    std::vector<engine::Rigidbody*> GetAllFreeRigidBodies(const Carriage::CargoLoad& cargo) override;
    /// The star counts as collected through the round.
    void CollectStar(engine::Object& star) override;

    void OnDestroy() override;
};

}  // namespace sy
