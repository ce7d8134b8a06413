/*
 * Keeps a speed multiplier on a train between its locomotive's entry and exit: set on entering,
 * refreshed while staying, removed on leaving. trainsInZone links the three steps, since
 * refreshing and removing act only on trains listed there. Contacts of other carriages are
 * ignored.
 */
#include "round/zones/train_speed_zone.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "trains/trigger_zone_train.h"

namespace sy {

SY_REGISTER_COMPONENT(TrainSpeedZone);

void TrainSpeedZone::Read(const engine::FieldReader& r) {
    r.Read("headingRightMultiplier", headingRightMultiplier);
    r.Read("headingLeftMultiplier", headingLeftMultiplier);
}

void TrainSpeedZone::OnStart() {
    // Must be settled before a train enters, because removal uses the same string the multiplier
    // was added under.
    SPEED_MULTIPLIER_ID = "TrainSpeedZone" + std::to_string(GetInstanceID());
}

// Compares addresses only; the stored pointers are not dereferenced.
bool TrainSpeedZone::IsInZone(const ITriggerZoneTrain& train) const {
    return std::find(trainsInZone.begin(), trainsInZone.end(), &train) != trainsInZone.end();
}

// The heading is read on each call, so a train that turns round inside the zone gets the other
// multiplier at its next stay contact.
void TrainSpeedZone::ApplyMultiplier(ITriggerZoneTrain& train) const {
    train.AddOrUpdateSpeedMultiplier(SPEED_MULTIPLIER_ID, train.CurrentHeading() == Heading::Left
                                                              ? headingLeftMultiplier
                                                              : headingRightMultiplier);
}

void TrainSpeedZone::OnTrainEnteredTrigger(ITriggerZoneTrain& train, ITriggerZoneCarriage& carriage) {
    if (!carriage.IsLocomotive() || !train.HasEngine()) return;
    ApplyMultiplier(train);
    // A locomotive's second collider entering must not list the train twice.
    if (!IsInZone(train)) trainsInZone.push_back(&train);
}

void TrainSpeedZone::OnTrainStayedInTrigger(ITriggerZoneTrain& train, ITriggerZoneCarriage& carriage) {
    if (!carriage.IsLocomotive() || !IsInZone(train)) return;
    ApplyMultiplier(train);
}

void TrainSpeedZone::OnTrainLeftTrigger(ITriggerZoneTrain& train, ITriggerZoneCarriage& carriage) {
    // When a locomotive has two colliders, the first to leave ends the effect and the second finds
    // the train unlisted.
    if (!carriage.IsLocomotive() || !train.HasEngine() || !IsInZone(train)) return;
    train.RemoveSpeedMultiplier(SPEED_MULTIPLIER_ID);
    std::erase(trainsInZone, &train);
}

}  // namespace sy
