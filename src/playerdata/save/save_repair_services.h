#pragma once
// What the repair of old saves asks of the subsystems built above player data: tutorials, world-map
// locations, the gacha shop item and reward, the world map's tile bank and the objective system. The
// repair names tutorials, locations and level data by their asset names; an empty name stands for a
// reference left unset on the object. The game's wiring implements this over the real subsystems.
#include <cstdint>
#include <optional>
#include <string>

#include "playerdata/records/objective_save_records.h"

namespace engine {
class Transform;
}

namespace sy {

/// One objective as the repair sees it.
struct SaveRepairObjective {
    ObjectiveProgress* progress = nullptr;  // none when the objective has no progress record
    std::string levelDataOverride;          // the objective's level-data override; empty for none
};

class ISaveRepairServices {
  public:
    virtual ~ISaveRepairServices() = default;

    // Tutorials.
    /// Listed as completed in the active save's progress and its completion flags set.
    virtual bool HasTutorialBeenCompleted(const std::string& tutorial) = 0;
    /// Sets its flags, lists it as completed, asks for a save, runs its success actions and announces it.
    virtual void MarkTutorialAsFinished(const std::string& tutorial) = 0;
    /// Sets the tutorial's completion flags in the active save's progress.
    virtual void SetTutorialFlags(const std::string& tutorial) = 0;
    virtual bool IsTutorialFlagSet(std::int32_t flag) = 0;
    /// Sets or clears the flag's bits and announces the changed progress.
    virtual void SetTutorialFlag(std::int32_t flag, bool on) = 0;
    /// Marks the tutorials of a level data as finished (only those not completed yet).
    virtual void MarkLevelDataTutorialAsFinished(const std::string& levelData) = 0;

    // World-map locations (cities and factories).
    virtual bool IsConnectedToNetwork(const std::string& location) = 0;
    virtual void SetConnectedToNetwork(const std::string& location, bool connected) = 0;

    // The gacha shop item and its reward.
    virtual std::int32_t GetGachaNumPurchased() = 0;
    virtual void ForceGachaNumPurchased(std::int32_t count) = 0;
    virtual void ClearGachaRiggedData() = 0;
    /// Records the first `count` rigged draws as drawn and saves at once.
    virtual void MarkGachaRiggedDataAsPulled(std::int32_t count) = 0;
    /// One gacha draw for the player, its result shown under `place`.
    virtual void GiveGachaRewardToPlayer(engine::Transform& place) = 0;
    /// When a gacha result model is under `place`: claims its tile if it has one, then destroys it.
    virtual void ClaimGachaResultUnder(engine::Transform& place) = 0;

    // The world map's tiles.
    /// Stores the tiles on the map and in the active tile drawer as the player's tiles.
    virtual void SaveTiles() = 0;

    // Objectives.
    virtual bool IsObjectiveSystemInitialised() = 0;
    virtual std::optional<SaveRepairObjective> GetObjectiveByID(std::int32_t id) = 0;
    virtual void OpenObjectiveInLocation(const std::string& location) = 0;
};

}  // namespace sy
