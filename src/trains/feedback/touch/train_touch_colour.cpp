/*
 * Swaps materials on a set of renderers as touches on trains begin and end. OnEnable collects the
 * renderers, remembers the first one's material as the default and subscribes to the round's touch
 * events. The handlers pick out the events about this object's own train and call ReplaceMaterial
 * in one direction or the other. Slots are matched by pointer, so both materials must stay the
 * same instances between touch and release.
 */
#include "trains/feedback/touch/train_touch_colour.h"

#include <string>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/material.h"
#include "engine/render/drawing/renderer.h"
#include "track/track.h"
#include "trains/carriage/carriage.h"
#include "trains/control/train_controller.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(TrainTouchColour);

// The copy shares the override material instance but starts with an empty renderer list, so its
// own OnEnable gathers its own renderers rather than the source's.
TrainTouchColour::TrainTouchColour(const TrainTouchColour& other)
    : engine::Behaviour(other), overrideMaterial(other.overrideMaterial) {}

void TrainTouchColour::Read(const engine::FieldReader& r) {
    if (!r.Has("overrideMaterial")) return;
    const engine::FieldReader m = r.Child("overrideMaterial");
    overrideMaterial = std::make_shared<engine::Material>(m.Get<std::string>("shader", "Standard"));
    overrideMaterial->name = "TrainTouchColour";
    overrideMaterial->SetColor(m.Get<engine::Color>("color", engine::Color::White()));
}

void TrainTouchColour::OnEnable() {
    // A list filled beforehand, or left from an earlier enable, is kept.
    if (renderersToOverride.empty())
        for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>())
            renderersToOverride.emplace_back(*r);
    if (!renderersToOverride.empty())
        if (engine::MeshRenderer* first = renderersToOverride.front().Get())
            defaultMaterial = first->sharedMaterial();
    touches_ += TrainsRound::Of(*this).trains.OnTouchBeganOnTrain.Subscribe(
        [this](Train& t, int, const engine::Vector3&) { HandleOnTouchBeganOnTrain(t); });
    touches_ += TrainsRound::Of(*this).trains.OnTouchOnTrainEnded.Subscribe(
        [this](Train& t, int, const engine::Vector3&) { HandleOnTouchOnTrainEnded(t); });
    touches_ += TrainsRound::Of(*this).trains.OnTouchOnTrainCancelled.Subscribe(
        [this](Train& t) { HandleOnTouchOnTrainEnded(t); });
}

void TrainTouchColour::OnDisable() {
    touches_.Clear();
}

// Only the lookup without a carriage is cached, and it is tried once: a miss is remembered too, so
// a Train that becomes a parent later is not found.
Train* TrainTouchColour::train() {
    // A pooled model rides on a carriage; the carriage knows its current train.
    if (const auto* carriage = gameObject().GetComponentInParent<Carriage>()) return carriage->train();
    if (!trainLookedUp_) {
        trainLookedUp_ = true;
        if (auto* t = gameObject().GetComponentInParent<Train>()) train_ = *t;
    }
    return train_.Get();
}

void TrainTouchColour::HandleOnTouchBeganOnTrain(Train& touched) {
    if (&touched == train() && overrideMaterial) ReplaceMaterial(defaultMaterial, overrideMaterial);
}

void TrainTouchColour::HandleOnTouchOnTrainEnded(Train& touched) {
    if (&touched == train() && defaultMaterial) ReplaceMaterial(overrideMaterial, defaultMaterial);
}

// Slots holding anything else are left alone: with default A and override O, a renderer holding A,
// B shows O, B during the touch and A, B again after it.
void TrainTouchColour::ReplaceMaterial(const std::shared_ptr<engine::Material>& a,
                                       const std::shared_ptr<engine::Material>& b) {
    for (const engine::Ref<engine::MeshRenderer>& ref : renderersToOverride) {
        engine::MeshRenderer* r = ref.Get();
        if (!r) continue;
        std::vector<std::shared_ptr<engine::Material>> list = r->sharedMaterials;
        for (std::shared_ptr<engine::Material>& slot : list)
            if (slot == a) slot = b;
        r->sharedMaterials = std::move(list);
    }
}

}  // namespace sy
