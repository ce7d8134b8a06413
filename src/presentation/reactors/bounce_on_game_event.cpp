/*
 * Ties a bounce to a game event through the hooks of DoActionOnEvent: OnInitialize sets up the
 * tween component, OnEvent bounces it by chance and OnDeinitialize removes it. The effect setting
 * is checked when the quality becomes known and again at each event.
 */
#include "presentation/reactors/bounce_on_game_event.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "trains/environment/game_effects.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(BounceOnGameEvent);

void BounceOnGameEvent::Read(const engine::FieldReader& r) {
    ReadEventName(r);
    if (r.Has("bounceData")) bounceData.Read(r.Child("bounceData"));
    r.Read("chanceOfBouncing", chanceOfBouncing);
}

void BounceOnGameEvent::OnInitialize() {
    TrainsRound& scene = TrainsRound::Of(*this);
    quality_ = scene.SubscribeEffectsQualityKnown([this] { OnQualityKnown(); });
    bouncer_ = &bounceData.InitialiseBounce(gameObject());
    // Settings loaded before this reactor was enabled count at once.
    if (scene.effectsQualitySource()) OnQualityKnown();
}

void BounceOnGameEvent::OnQualityKnown() {
    // The engine:: prefix is needed: a plain Destroy would name the base's member, which takes no
    // argument. Only this component is removed, not its object.
    if (TrainsRound::IsEffectSwitchedOff(*this, GameEffects::BounceTweens)) engine::Destroy(this);
}

void BounceOnGameEvent::OnEvent() {
    if (TrainsRound::IsEffectSwitchedOff(*this, GameEffects::BounceTweens))
        return;  // removal is at the frame's end
    // With a chance of 0.25 a draw of 0.1 bounces and one of 0.3 does not.
    if (random_.Value() < chanceOfBouncing) {
        if (SimpleBounceTweenComponent* b = bouncer_.Get()) b->Bounce(true);
    }
}

void BounceOnGameEvent::OnDeinitialize() {
    quality_.Reset();
    if (SimpleBounceTweenComponent* b = bouncer_.Get()) engine::Destroy(b);
    // Cleared so that a second run, at destruction after a disable, finds nothing left to destroy.
    bouncer_ = nullptr;
}

}  // namespace sy
