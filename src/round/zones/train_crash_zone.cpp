/*
 * Crashes trains as their carriages touch the zone. A contact takes one of two ways, straight from
 * OnTriggerEnter or through the base class to OnTrainEnteredTrigger, and both end in
 * CrashTrainInZone, which alone decides whether the crash happens.
 */
#include "round/zones/train_crash_zone.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "trains/carriage/carriage.h"
#include "trains/crash/train_collision.h"
#include "trains/train.h"
#include "trains/trigger_zone_train.h"

namespace sy {

SY_REGISTER_COMPONENT(TrainCrashZone);

namespace {

Train* TrainOnObject(const engine::GameObject& go) {
    const Carriage* c = go.GetComponent<Carriage>();
    return c ? c->train() : nullptr;
}

}  // namespace

void TrainCrashZone::Read(const engine::FieldReader& r) {
    r.Read("crashInvincibleTrains", crashInvincibleTrains);
}

void TrainCrashZone::OnTriggerEnter(engine::Collider& other) {
    // Carriages that speak to zones go through the zone base; plain carriages are found directly.
    if (engine::IsAlive(other.id()) && !other.gameObject().GetComponent<ITriggerZoneCarriage>()) {
        if (Train* t = TrainOnObject(other.gameObject())) CrashTrainInZone(*t);
        return;
    }
    TrainTriggerZone::OnTriggerEnter(other);
}

void TrainCrashZone::OnTrainEnteredTrigger(ITriggerZoneTrain&, ITriggerZoneCarriage& carriage) {
    // The cast goes from the interface to the component behind it, whose game object is then
    // searched for the Carriage.
    if (auto* component = dynamic_cast<engine::Component*>(&carriage))
        if (Train* t = TrainOnObject(component->gameObject())) CrashTrainInZone(*t);
}

void TrainCrashZone::CrashTrainInZone(Train& train) {
    TrainCollision* collision = train.GetTrainComponent<TrainCollision>();
    // Further carriages of a train that is no longer alive are neither counted nor crashed again.
    if (!collision || !train.alive) return;
    // A train that is not collidable gets past this line only when crashInvincibleTrains is set.
    if (!collision->isCollidable() && !crashInvincibleTrains) return;
    ++trainsCrashed;
    collision->ForceCrash();
}

}  // namespace sy
