/*
 * Translates collider callbacks into train events for subclasses. Each callback resolves the
 * carriage and its train through FindTrain and calls its hook only when both exist, so the hooks
 * can take references.
 */
#include "round/zones/train_trigger_zone.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "trains/trigger_zone_train.h"

namespace sy {

namespace {

// The carriage and train behind a collider, when it is a train's carriage.
bool FindTrain(const engine::Collider& other, ITriggerZoneTrain*& train, ITriggerZoneCarriage*& carriage) {
    // Both outputs are assigned on every path, so callers may pass uninitialised pointers. On
    // false, carriage can still be set while train is null.
    carriage = other.gameObject().GetComponent<ITriggerZoneCarriage>();
    train = carriage ? carriage->ZoneTrain() : nullptr;
    return train != nullptr;
}

}  // namespace

void TrainTriggerZone::Start() {
    gameObject().SetLayerRecursively(TRAIN_TRIGGERS_LAYER);
    if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->isTrigger = true;
    // Runs last, so a subclass finds the layer and the trigger flag already set.
    OnStart();
}

void TrainTriggerZone::OnTriggerEnter(engine::Collider& other) {
    ITriggerZoneTrain* train;
    ITriggerZoneCarriage* carriage;
    if (FindTrain(other, train, carriage)) OnTrainEnteredTrigger(*train, *carriage);
}

void TrainTriggerZone::OnTriggerStay(engine::Collider& other) {
    ITriggerZoneTrain* train;
    ITriggerZoneCarriage* carriage;
    if (FindTrain(other, train, carriage)) OnTrainStayedInTrigger(*train, *carriage);
}

void TrainTriggerZone::OnTriggerExit(engine::Collider& other) {
    ITriggerZoneTrain* train;
    ITriggerZoneCarriage* carriage;
    if (FindTrain(other, train, carriage)) OnTrainLeftTrigger(*train, *carriage);
}

}  // namespace sy
