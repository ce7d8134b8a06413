/*
 * Listens to the round's touch events and passes those for its own carriage's train on to an
 * animator flag and a particle system. Hook starts the listening, from the pool's spawn call or
 * from Start for a model made without a pool, and Unhook ends it and returns the model to its
 * released look. The train is looked up through the carriage at each event and not stored.
 */
#include "trains/feedback/train_squish_animator.h"

#include "engine/anim/animator.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"
#include "track/track.h"
#include "trains/carriage/carriage.h"
#include "trains/control/train_controller.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(TrainSquishAnimator);

// A copy takes the authored path only; it starts unhooked and unpressed, so it makes its own
// subscriptions.
TrainSquishAnimator::TrainSquishAnimator(const TrainSquishAnimator& other)
    : engine::Behaviour(other), pressedParticlesPath(other.pressedParticlesPath) {}

void TrainSquishAnimator::Read(const engine::FieldReader& r) {
    r.Read("pressedParticles", pressedParticlesPath);
}

Train* TrainSquishAnimator::train() const {
    const Carriage* c = carriage_.Get();
    return c ? c->train() : nullptr;
}

engine::ParticleSystem* TrainSquishAnimator::pressedParticles() const {
    if (pressedParticlesPath.empty()) return nullptr;
    // The child is searched for at each call, so a missing child or one without particles simply
    // yields null, and callers must check.
    engine::Transform* t = transform().Find(pressedParticlesPath);
    return t ? t->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
}

void TrainSquishAnimator::OnSpawned(engine::Pool&) {
    Hook();
}

void TrainSquishAnimator::OnDespawned(engine::Pool&) {
    Unhook();
}

void TrainSquishAnimator::Start() {
    // A pooled model has been hooked by OnSpawned already if that call came first.
    if (!hooked_) Hook();
}

void TrainSquishAnimator::OnDestroy() {
    // The callbacks capture this, so they must not outlive the component.
    touches_.Clear();
}

void TrainSquishAnimator::Hook() {
    // Clearing first keeps a second call from doubling the subscriptions.
    touches_.Clear();
    hooked_ = true;
    // The parent is looked up at every hook because a pooled model may be handed out under another
    // carriage.
    if (auto* c = gameObject().GetComponentInParent<Carriage>()) carriage_ = *c;
    touches_ += TrainsRound::Of(*this).trains.OnTouchBeganOnTrain.Subscribe(
        [this](Train& t, int, const engine::Vector3&) { SetPressed(t, true); });
    touches_ += TrainsRound::Of(*this).trains.OnTouchOnTrainEnded.Subscribe(
        [this](Train& t, int, const engine::Vector3&) { SetPressed(t, false); });
    touches_ += TrainsRound::Of(*this).trains.OnTouchOnTrainCancelled.Subscribe(
        [this](Train& t) { SetPressed(t, false); });
}

void TrainSquishAnimator::Unhook() {
    touches_.Clear();
    hooked_ = false;
    // A model returned while held would otherwise come out of the pool still squashed, with its
    // particles playing.
    if (isPressed) {
        if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(SQUISH_PARAMETER, false);
        if (engine::ParticleSystem* ps = pressedParticles()) ps->Stop(true);
        isPressed = false;
    }
}

void TrainSquishAnimator::SetPressed(Train& touched, bool pressed) {
    // The events arrive for all trains of the round. A model without a carriage or train has a
    // null train() and ignores them, since the address of a reference is never null.
    if (&touched != train()) return;
    isPressed = pressed;
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(SQUISH_PARAMETER, pressed);
    engine::ParticleSystem* ps = pressedParticles();
    if (!ps) return;
    if (pressed) {
        ps->Play(true);
    } else {
        ps->Stop(true);
    }
}

}  // namespace sy
