/*
 * Counts carriages and trains as their colliders enter the trigger, and reports each new total on
 * the round context's zone events. Two sets remember what has been counted, so further colliders
 * or passes of the same one add nothing.
 */
#include "round/zones/count_carriages_trigger.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "round/assembly/round_context.h"
#include "trains/trigger_zone_train.h"

namespace sy {

SY_REGISTER_COMPONENT(CountCarriagesTrigger);

void CountCarriagesTrigger::Read(const engine::FieldReader& r) {
    r.Read("collidesWithLayer", collidesWithLayer);
    r.Read("countCarriages", countCarriages);
    r.Read("countTrains", countTrains);
    r.Read("countCrashedTrains", countCrashedTrains);
}

void CountCarriagesTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layer != collidesWithLayer) return;
    auto* carriage = other.gameObject().GetComponent<ITriggerZoneCarriage>();
    if (!carriage) return;
    // insert reports true only for a number not yet in the set: carriage 7 entering twice gives a
    // count of 1.
    if (countCarriages && countedCarriageHash.insert(carriage->UniqueCarriageNumber()).second) {
        ++numberOfCarriages;
        if (RoundContext* round = RoundContext::Of(*this))
            round->zones().OnCarriageCounted.Invoke(numberOfCarriages);
    }
    if (countTrains) {
        ITriggerZoneTrain* train = carriage->ZoneTrain();
        // The insert comes last, so a crashed train that is refused is not remembered as counted.
        if (train && (train->IsAlive() || countCrashedTrains) && countedTrainHash.insert(train).second) {
            ++numberOfTrains;
            if (RoundContext* round = RoundContext::Of(*this))
                round->zones().OnTrainCounted.Invoke(numberOfTrains);
        }
    }
}

// The set holds addresses, so a later train created at the same address must not be taken for this
// one. `numberOfTrains` is not lowered.
void CountCarriagesTrigger::HandleTrainWillBeDestroyed(ITriggerZoneTrain& train) {
    countedTrainHash.erase(&train);
}

}  // namespace sy
