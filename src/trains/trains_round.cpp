/*
 * Finds or makes the service that a scene's trains share, and connects it to the round's own
 * services. FindIn and FindOf only look, InScene makes a service when the look fails, and On
 * adopts one made that way so that early listeners and the round end up on the same events. The
 * setters store what the round provides, and the static queries look it up from a component,
 * answering null or false when there is no service.
 */
#include "trains/trains_round.h"

#include "engine/object/world.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_roots.h"
#include "trains/components/crash/crash_feedback_services.h"
#include "trains/control/train_controller_round.h"
#include "trains/crash/train_collision_round.h"
#include "trains/environment/device_effects_quality.h"

namespace sy {

TrainsRound& TrainsRound::On(engine::GameObject& round) {
    // The round's own component comes first, so repeated calls return the same service. A service
    // in the scene that was not made on first use is left alone, and this round gets its own.
    if (TrainsRound* existing = round.GetComponent<TrainsRound>()) return *existing;
    // An object of the round's scene that woke before the round (a scene object that subscribes as it
    // wakes) made the scene's service already: the round shares it, so its trains and those listeners meet.
    if (const engine::Scene* scene = round.scene())
        if (TrainsRound* early = FindIn(*scene); early && early->madeOnFirstUse_) return *early;
    return round.AddComponent<TrainsRound>();
}

TrainsRound* TrainsRound::FindIn(const engine::Scene& scene) {
    // Only root objects are searched, so a service placed on a child object would not be found.
    return engine::FindOnSceneRoots<TrainsRound>(scene);
}

TrainsRound* TrainsRound::FindOf(const engine::Component& inScene) {
    const engine::Scene* scene = inScene.gameObject().scene();
    return scene ? FindIn(*scene) : nullptr;
}

TrainsRound& TrainsRound::InScene(engine::Scene& scene) {
    if (TrainsRound* found = FindIn(scene)) return *found;
    engine::GameObject& holder = engine::GameObject::Create("TrainsRound");
    // The new holder may land in another scene. It has to be moved, or the next FindIn on this
    // scene would miss it and make a second service.
    if (holder.scene() != &scene)
        if (engine::World* world = engine::World::Current()) world->MoveToScene(holder, &scene);
    TrainsRound& made = holder.AddComponent<TrainsRound>();
    // Lets a later On in this scene take over this service instead of adding another.
    made.madeOnFirstUse_ = true;
    return made;
}

void TrainsRound::SetControllerRound(ITrainControllerRound* services) {
    controllerRound_.Set(services);
}

const TrainControllerSettings& TrainsRound::controllerSettings() const {
    if (const ITrainControllerRound* services = controllerRound()) return services->settings();
    return ITrainControllerRound::DefaultSettings();
}

TrainsRound& TrainsRound::Of(const engine::Component& inScene) {
    engine::Scene* scene = inScene.gameObject().scene();
    if (scene) return InScene(*scene);
    return On(engine::GameObject::Create("TrainsRound"));
}

IEffectsQuality* TrainsRound::effectsQualitySource() const {
    return effectsQuality_ ? effectsQuality_->source() : nullptr;
}

void TrainsRound::SetEffectsQuality(DeviceEffectsQuality* quality) {
    effectsQuality_ = quality;
    // Assigning drops the subscription to the previous quality, so its later news no longer
    // arrives here; a null quality leaves an empty subscription.
    effectsQualityKnown_ = quality ? quality->SubscribeKnown([this] { effectsQualityKnownHere_.Invoke(); })
                                   : engine::Subscription{};
    // A source registered before the hand-over is announced here. effectsQuality_ is already set,
    // so handlers that ask back see the new quality.
    if (quality && quality->source()) effectsQualityKnownHere_.Invoke();
}

engine::Subscription TrainsRound::SubscribeEffectsQualityKnown(std::function<void()> handler) {
    return effectsQualityKnownHere_.Subscribe(std::move(handler));
}

bool TrainsRound::IsEffectSwitchedOff(const engine::Component& inScene, GameEffects effect) {
    const TrainsRound* trains = FindOf(inScene);
    // Without a service or a quality this passes null, which counts as not switched off.
    return DeviceEffectsQuality::IsSwitchedOff(trains ? trains->effectsQuality() : nullptr, effect);
}

void TrainsRound::SetCrashRound(ICrashRound* round) {
    crashRound_.Set(round);
}

void TrainsRound::SetCrashFeedback(ICrashFeedbackServices* services) {
    crashFeedback_.Set(services);
}

ICrashRound* TrainsRound::CrashRoundOf(const engine::Component& inScene) {
    const TrainsRound* trains = FindOf(inScene);
    return trains ? trains->crashRound() : nullptr;
}

ICrashFeedbackServices* TrainsRound::CrashFeedbackOf(const engine::Component& inScene) {
    const TrainsRound* trains = FindOf(inScene);
    return trains ? trains->crashFeedback() : nullptr;
}

}  // namespace sy
