/*
 * Starts a new bounce from Update whenever the previous one has ended. The tween component is made
 * at the first enable and kept through disables, which only stop it, so enabling again reuses it.
 */
#include "presentation/reactors/bounces.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"

namespace sy {

SY_REGISTER_COMPONENT(Bounces);

void Bounces::Read(const engine::FieldReader& r) {
    if (r.Has("bounceData")) bounceData.Read(r.Child("bounceData"));
}

void Bounces::OnEnable() {
    if (!bouncer_) bouncer_ = &bounceData.InitialiseBounce(gameObject());
}

void Bounces::Update() {
    SimpleBounceTweenComponent* b = bouncer_.Get();
    if (b && !b->IsRunning()) b->Bounce(false);
}

void Bounces::OnDisable() {
    if (SimpleBounceTweenComponent* b = bouncer_.Get()) b->StopBouncing();
}

}  // namespace sy
