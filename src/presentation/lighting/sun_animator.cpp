/*
 * Drives a scene's light from one animation clip whose speed is fitted to the length of the round.
 * The clip writes this component's fields through the registered properties, and Update copies
 * those fields to the shared render settings each frame. Start sets the clip playing at speed 0
 * and subscribes to the Game state; entering that state gives the clip its real speed and leaving
 * it sets the speed back to 0. Time is thus controlled by speed alone, and the clip is not stopped
 * here.
 */
#include "presentation/lighting/sun_animator.h"

#include "engine/anim/animated_properties.h"
#include "engine/anim/animation.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/render/device/render_settings.h"
#include "presentation/lighting/animated_colour.h"
#include "round/level/game_timer.h"
#include "round/states/game_state_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(SunAnimator);

void SunAnimator::RegisterAnimatedProperties() {
    // Clips find these properties by their strings, so the names must stay as the clips have them
    // even if a field is renamed. Each colour gives three properties, one each for red, green and
    // blue; alpha stays as authored.
    RegisterAnimatedColour<SunAnimator>("SunAnimator", "fogColour",
                                        [](SunAnimator& s) -> engine::Color& { return s.fogColour; });
    RegisterAnimatedColour<SunAnimator>("SunAnimator", "ambientColour",
                                        [](SunAnimator& s) -> engine::Color& { return s.ambientColour; });
    RegisterAnimatedColour<SunAnimator>("SunAnimator", "shadowColour",
                                        [](SunAnimator& s) -> engine::Color& { return s.shadowColour; });
    engine::AnimatedProperties::Register<SunAnimator>(
        "SunAnimator", "linearFogStart", [](SunAnimator& s, float v) { s.linearFogStart = v; },
        [](const SunAnimator& s) { return s.linearFogStart; });
    engine::AnimatedProperties::Register<SunAnimator>(
        "SunAnimator", "linearFogEnd", [](SunAnimator& s, float v) { s.linearFogEnd = v; },
        [](const SunAnimator& s) { return s.linearFogEnd; });
}

float SunAnimator::ClipSpeedFor(float maximumLevelTime) {
    // A 120-second day gives 60 / 120 = 0.5, a 30-second one gives 2. A time of zero or less gives
    // 0, which holds the pose and avoids the division.
    return maximumLevelTime > 0.0f ? DEFAULT_SUN_TIME / maximumLevelTime : 0.0f;
}

void SunAnimator::Read(const engine::FieldReader& r) {
    r.Read("fogColour", fogColour);
    r.Read("ambientColour", ambientColour);
    r.Read("shadowColour", shadowColour);
    r.Read("linearFogStart", linearFogStart);
    r.Read("linearFogEnd", linearFogEnd);
}

void SunAnimator::SetSpeed(float speed) {
    engine::Animation* animation = sunAnimation.Get();
    // Does nothing when there is no animation, no clip or no state for it, so callers need not
    // check first.
    if (!animation || !animation->clip()) return;
    if (engine::AnimationState* state = animation->GetState(animation->clip()->name)) state->speed = speed;
}

void SunAnimator::Start() {
    sunAnimation = gameObject().GetComponentInChildren<engine::Animation>();
    if (!sunAnimation.IsAlive()) {
        engine::Log::Warning(this, "Could not find Sun animation component!");
    } else {
        // Played first and then held at speed 0, so the clip is active and poses the light instead
        // of leaving the authored values.
        sunAnimation->Play();
        SetSpeed(0.0f);  // the first pose until play begins
    }
    subscribed_ = GameStateManager::SubscribeToEvent(GameStateManager::GameState::Game,
                                                     GameStateManager::EventToSubscribe::EventEnter, this,
                                                     &SunAnimator::OnGameEnter) &&
                  GameStateManager::SubscribeToEvent(GameStateManager::GameState::Game,
                                                     GameStateManager::EventToSubscribe::EventExit, this,
                                                     &SunAnimator::OnGameExit);
}

void SunAnimator::OnDestroy() {
    if (!subscribed_) return;
    // The arguments have to match those given in Start, the object and the method included, as
    // they identify what is to be removed. The manager was handed a pointer to this object, which
    // must not be called once it is gone.
    GameStateManager::UnsubscribeFromEvent(GameStateManager::GameState::Game,
                                           GameStateManager::EventToSubscribe::EventEnter, this,
                                           &SunAnimator::OnGameEnter);
    GameStateManager::UnsubscribeFromEvent(GameStateManager::GameState::Game,
                                           GameStateManager::EventToSubscribe::EventExit, this,
                                           &SunAnimator::OnGameExit);
    subscribed_ = false;
}

void SunAnimator::OnGameEnter() {
    engine::Animation* animation = sunAnimation.Get();
    if (!animation) return;
    const GameTimer* timer = GameTimer::instance();
    // A clip still playing at speed 0 goes on from where it stood; Play is called just when it is
    // no longer playing.
    if (!animation->isPlaying()) animation->Play();
    // Without a timer the default time is used, which gives 60 / 60 = 1, the clip's authored
    // speed.
    SetSpeed(ClipSpeedFor(timer ? timer->maximumLevelTime() : DEFAULT_SUN_TIME));
}

void SunAnimator::OnGameExit() {
    // Stopped where it is: the light of the round's end stays for its screens.
    SetSpeed(0.0f);
}

void SunAnimator::Update() {
    Apply();
}

// Whether fog is on, its mode, the ambient mode and the equator and ground colours are left to
// whoever else sets them. The linear distances therefore show only while linear fog is on.
void SunAnimator::Apply() const {
    engine::RenderSettings& s = engine::RenderSettings::Active();
    s.fogColor = fogColour;
    // Flat and gradient ambient light read different slots, so the colour is written to both.
    s.ambientLight = ambientColour;
    s.ambientSkyColor = ambientColour;
    s.fogEndDistance = linearFogEnd;
    s.fogStartDistance = linearFogStart;
    s.shadowColour = shadowColour;
}

}  // namespace sy
