#include "round/pickups/pickup_kinds.h"

#include <fmt/format.h>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "round/boosts/ingame_boost.h"
#include "round/level/game_timer.h"
#include "round/pickups/target_pickup_counter.h"

namespace sy {

SY_REGISTER_COMPONENT(Pickup_ExtraTime);
SY_REGISTER_COMPONENT(TargetPickup);
SY_REGISTER_COMPONENT(TrainBoostPickup);
SY_REGISTER_COMPONENT(RoundCurrencyPickup);

void Pickup_ExtraTime::Read(const engine::FieldReader& r) {
    ReadPickup(r);
    r.Read("secondsToAdd", secondsToAdd);
}

std::string Pickup_ExtraTime::GetFlavourText() const {
    return Format(fmt::format("{:.2f}", secondsToAdd));
}

void Pickup_ExtraTime::ClaimPickup() {
    if (GameTimer* timer = GameTimer::instance()) timer->AddAdditionalLevelTime(secondsToAdd);
}

std::string TargetPickup::GetFlavourText() const {
    const TargetPickupCounter* counter = TargetPickupCounter::instance();
    return Format(std::to_string(counter ? counter->tokensCollected : 0));
}

void TrainBoostPickup::Read(const engine::FieldReader& r) {
    ReadPickup(r);
    std::string path;
    r.Read("boost", path);
    if (!path.empty()) {
        boost = engine::Resources::Load<IngameBoost>(path);
        if (!boost) r.Fail("boost", "no boost at '" + path + "'");
    }
}

void TrainBoostPickup::ClaimPickup() {
    if (boost) boost->ForceActivate(true);
}

void RoundCurrencyPickup::Read(const engine::FieldReader& r) {
    ReadPickup(r);
    if (r.Has("collectionValue")) {
        const engine::FieldReader value = r.Child("collectionValue");
        value.Read("currency", collectionValue.currency);
        value.Read("value", collectionValue.value);
    }
}

}  // namespace sy
