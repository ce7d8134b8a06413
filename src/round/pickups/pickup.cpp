/*
 * Carries a token from spawn to reward. Start arms it, a carriage's touch leads to Collect, and a
 * delayed callback runs DoReward, which claims, shows the text and finishes in that order. alive_
 * guards against a second collection, and delayedReward_ marks the wait between touch and reward.
 * Without a round context the events are skipped but the reward still runs.
 */
#include "round/pickups/pickup.h"

#include "core/routines/coroutine_runner.h"
#include "engine/anim/animator.h"
#include "engine/assets/field_reader.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/drawing/renderer.h"
#include "round/assembly/round_context.h"
#include "round/collect/extra_meshes.h"
#include "round/sounds/round_effect_sounds.h"
#include "trains/carriage/carriage.h"
#include "trains/train.h"

namespace sy {

void Pickup::ReadPickup(const engine::FieldReader& r) {
    r.Read("delayReward", delayReward);
    r.Read("flavourTextString", flavourTextString);
    r.Read("onPickedUpTrigger", onPickedUpTrigger);
}

std::string Pickup::Format(const std::string& value) const {
    std::string out = flavourTextString;
    // The search resumes after the inserted text, so a value that itself contains {0} is not
    // expanded again. The format "+{0}" with the value 5 gives "+5".
    for (std::size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + value.size()))
        out.replace(at, 3, value);
    return out;
}

void Pickup::Awake() {
    gameObject().layer = Carriage::TRAINS_LAYER;
    // A collider already on the object is kept with its own settings.
    if (!gameObject().GetComponent<engine::Collider>()) {
        auto& sphere = gameObject().AddComponent<engine::SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = TRIGGER_RADIUS;
    }
}

void Pickup::Start() {
    if (!gameObject().GetComponent<engine::MeshFilter>())
        ExtraMeshes::ShowSharedToken(gameObject(), TOKEN_RADIUS, 3.0f, TokenColour());
    // Until this is set, Collect gives no reward.
    alive_ = true;
    if (RoundContext* round = RoundContext::Of(*this)) round->pickups().OnTokenSpawned.Invoke(*this);
}

void Pickup::OnTriggerEnter(engine::Collider& other) {
    if (!engine::IsAlive(other.id())) return;
    const Carriage* carriage = other.gameObject().GetComponent<Carriage>();
    if (carriage && carriage->train()) Collect(*carriage->train());
}

void Pickup::Collect(Train& train) {
    RoundEffectSounds::Play(RoundContext::Of(*this), PICKUP_SOUND);
    if (!alive_) return;
    // Cleared before the events are raised, so a listener or another carriage that leads back here
    // cannot collect the token twice.
    alive_ = false;
    if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
    RoundContext* round = RoundContext::Of(*this);
    if (round) round->pickups().OnPickedUpToken.Invoke(train, *this);
    if (round) round->statsFeeds().OnPickedUpToken.Invoke(CollectedValue());
    // The id is captured by value because the token may be gone when the delay ends; it is checked
    // before the object is touched.
    const engine::ObjectId self = id();
    delayedReward_ = CoroutineRunner::DoAfterDelay(delayReward, [this, self] {
        if (engine::IsAlive(self)) DoReward();
    });
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger(onPickedUpTrigger);
}

void Pickup::DoReward() {
    // Dropped first, so rewardPending() is false during the claim and an OnDestroy set off by the
    // steps below does not try to end the callback that is running them.
    delayedReward_ = {};
    ClaimPickup();
    SpawnFlavourText();
    Finish();
}

void Pickup::SpawnFlavourText() {
    const RoundContext* round = RoundContext::Of(*this);
    if (PickupFlavourText* texts = round ? round->pickupFlavourText() : nullptr)
        texts->Show(PickupFlavourText::Kind::GamePickup, transform().position(), GetFlavourText());
}

void Pickup::Finish() {
    if (RoundContext* round = RoundContext::Of(*this)) round->pickups().OnPickupFinished.Invoke(*this);
}

void Pickup::Broke() {
    if (RoundContext* round = RoundContext::Of(*this)) round->pickups().OnTokenBroke.Invoke(*this);
}

void Pickup::OnDestroy() {
    // Ends a reward still waiting out its delay.
    if (delayedReward_.IsSet()) CoroutineRunner::EndCoroutine(delayedReward_);
    delayedReward_ = {};
}

}  // namespace sy
