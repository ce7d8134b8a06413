/*
 * Adapts a train to the interfaces that touch routing and train lookup work with. Touches are cut
 * down to finger, world position and ray, then forwarded to the train's controller; distance and
 * carriage queries go to the train itself. Train and controller are looked up on each call instead
 * of being stored, so a change of controller takes effect at once. When either is missing, touches
 * are dropped and queries return neutral values.
 */
#include "round/input/train_controller_input_handler.h"

#include <limits>

#include "engine/object/game_object.h"
#include "track/track.h"
#include "trains/carriage/carriage.h"
#include "trains/control/train_controller.h"
#include "trains/control/train_touch.h"
#include "trains/train.h"

namespace sy {
namespace {

TrainTouch ToTrain(const GameTouch& t) {
    return TrainTouch{t.fingerId, t.worldPos, t.ray};
}

}  // namespace

TrainControllerInputHandler& TrainControllerInputHandler::For(Train& train) {
    // Reusing the existing component keeps repeated calls from stacking several handlers on one
    // train.
    if (auto* h = train.GetComponent<TrainControllerInputHandler>()) return *h;
    return train.gameObject().AddComponent<TrainControllerInputHandler>();
}

Train* TrainControllerInputHandler::train() const {
    return GetComponent<Train>();
}

TrainController* TrainControllerInputHandler::controller() const {
    const Train* t = train();
    // A controller of another type gives null here, and the rest of the class then treats the
    // train as having none.
    return t ? dynamic_cast<TrainController*>(t->controller()) : nullptr;
}

void TrainControllerInputHandler::TouchMoved(const GameTouch& touch) {
    if (TrainController* c = controller()) c->TouchMoved(ToTrain(touch));
}

void TrainControllerInputHandler::TouchBegan(const GameTouch& touch) {
    if (TrainController* c = controller()) c->TouchBegan(ToTrain(touch));
}

void TrainControllerInputHandler::TouchEnded(const GameTouch& touch) {
    if (TrainController* c = controller()) c->TouchEnded(ToTrain(touch));
}

void TrainControllerInputHandler::TouchCancelled() {
    if (TrainController* c = controller()) c->TouchCancelled();
}

bool TrainControllerInputHandler::IsHandlingInput() const {
    const TrainController* c = controller();
    return c != nullptr && c->IsHandlingInput();
}

float TrainControllerInputHandler::GetDistanceSq(const engine::Vector3& position) const {
    const Train* t = train();
    // The largest float loses any nearest-train comparison against a real distance, whereas 0
    // would win it.
    return t ? t->GetDistanceSq(position) : std::numeric_limits<float>::max();
}

std::vector<engine::Vector3> TrainControllerInputHandler::CarriageCentres() const {
    std::vector<engine::Vector3> centres;
    if (const Train* t = train()) {
        centres.reserve(t->carriages().size());
        for (const Carriage* c : t->carriages())
            centres.push_back(c->centerOfVolume());
    }
    return centres;
}

float TrainControllerInputHandler::GetDistanceFromTrackPositionOnCurrentTrack(const TrackParameter& p) const {
    const Train* t = train();
    return t ? t->GetDistanceFromTrackPositionOnCurrentTrack(p) : std::numeric_limits<float>::max();
}

TrainInputHandler* TrainControllerInputHandler::touchController() const {
    // The caller gets this adapter, not the TrainController, so its touches still pass through the
    // conversion above. The cast is needed because the lookup is const while receiving touches is
    // not.
    return controller() ? const_cast<TrainControllerInputHandler*>(this) : nullptr;
}

}  // namespace sy
