/*
 * Draws one box template by weight, pairs it with the asset's cargo kind and puts the result in
 * the queue of containers to open. Read fills the chances, GetRewardID draws from them, and
 * GiveItemToPlayer queues the draw and then announces it. Nothing is given without a loaded save
 * or with no chances.
 */
#include "economy/shop/reward_box_data.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/active_save.h"
#include "round/cargo/reward_container_row.h"
#include "ui/localisation/language/localisation.h"

namespace sy::economy {

SY_REGISTER_DATA_ASSET(RewardBoxData);

void RewardBoxData::Read(const engine::FieldReader& r) {
    ReadDescription(r);
    for (const engine::FieldReader& entry : r.Array("boxChances")) {
        const float weight = entry.Get<float>("weight", 1.0f);
        // The negated comparison also fails NaN.
        if (!(weight > 0.0f)) entry.Fail("weight", "a weight must be above 0");
        boxChances.Add(entry.Get<std::string>("box"), weight);
    }
    if (!boxChances.Any()) r.Fail("boxChances", "a reward box needs at least one box");
    cargoTypeForRewardQueue._name.key = r.Get<std::string>("cargoTypeForRewardQueue");
}

// Each call is a new draw, so two calls can differ. GiveItemToPlayer draws once and uses that
// identity for both the queue and the event.
RewardBoxID RewardBoxData::GetRewardID() const {
    return RewardBoxID{boxChances.Select(), cargoTypeForRewardQueue};
}

void RewardBoxData::GiveItemToPlayer(engine::Transform* owner, RewardContainerRow* containers) {
    if (!boxChances.Any() || !PlayerProgression::IsLoaded()) {
        engine::Log::Error("RewardBoxData '{0}': no box given ({1})", name,
                           boxChances.Any() ? "no save is loaded" : "it has no boxes");
        return;
    }
    const RewardBoxID id = GetRewardID();
    // The row beside the XP bar records it in the save and shows it; without one it goes straight in.
    if (containers) {
        // The row does the recording, so pushing the id here as well would queue the container
        // twice.
        containers->QueueRewardBoxForCollection(id, owner);
    } else if (PlayerDataStore* save = ActiveSave()) {
        save->QueuedRewards().queuedContainerNames.push_back(id);
    }
    // Raised after the queueing, so a listener that reads the queue finds the container there.
    OnRewardBoxQueued.Invoke(id, owner);
}

std::string RewardBoxData::GetRewardDescription() const {
    return rewardDescription.empty() ? std::string() : Localisation::GetString(rewardDescription);
}

}  // namespace sy::economy
