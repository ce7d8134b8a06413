/*
 * Fires the configured trigger on an arriving train's locomotive when the running boost has the
 * configured id. Read turns the authored value into that id, OnEnable subscribes to the round's
 * boost events, and the handler filters each event by id.
 */
#include "presentation/audio/round/boost_train_spawned_sfx.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/object/transform.h"
#include "round/assembly/round_context.h"
#include "round/boosts/boost_add_component_to_all_trains.h"
#include "trains/carriage/carriage.h"
#include "trains/train.h"

namespace sy {

SY_REGISTER_COMPONENT(BoostTrainSpawnedSFX);

void BoostTrainSpawnedSFX::Read(const engine::FieldReader& r) {
    std::string ref;
    r.Read("boost", ref);
    // A resource path names the boost asset; its id is what the running boost is known by.
    if (!ref.empty() && engine::Resources::Exists(ref)) {
        // Text that names no resource, or one that fails to load, is kept unchanged and later
        // compared as an id.
        if (auto asset = engine::Resources::Load<IngameBoost>(ref)) ref = asset->boostId;
    }
    boost = ref;
    sfxGroup = SFXGroupTrigger::Read(r, "sfxGroup", SFXGroupTrigger::Type::SFX);
}

void BoostTrainSpawnedSFX::OnEnable() {
    RoundContext* round = RoundContext::Of(*this);
    // Outside a round there are no boost events to hear, so the component stays enabled but
    // unsubscribed.
    if (!round) return;
    spawned_ = round->boostEvents().OnTrainSpawnedWithBoostActive.Subscribe(
        [this](Train& train, Boost_AddComponentToAllTrains& active) {
            HandleTrainSpawnedWithBoostActive(train, active);
        });
}

void BoostTrainSpawnedSFX::OnDisable() {
    spawned_.Reset();
}

void BoostTrainSpawnedSFX::HandleTrainSpawnedWithBoostActive(
    Train& train, const Boost_AddComponentToAllTrains& active) const {
    if (active.boostId != boost) return;
    if (Carriage* loco = train.Locomotive()) sfxGroup.FireWithTransform(loco->transform());
}

}  // namespace sy
