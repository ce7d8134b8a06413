/*
 * Loads a boost by its path when read, listens for presses once started, and on each press starts
 * the boost at the cost of one owned unit, if it can be activated.
 */
#include "round/boosts/boost_touch_activator.h"

#include <string>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "round/assembly/round_context.h"
#include "round/boosts/ingame_boost.h"
#include "round/input/input_collider.h"

namespace sy {

SY_REGISTER_COMPONENT(BoostTouchActivator);

void BoostTouchActivator::Read(const engine::FieldReader& r) {
    std::string path;
    r.Read("boostToActivate", path);
    if (!path.empty()) boostToActivate = engine::Resources::Load<IngameBoost>(path);
}

void BoostTouchActivator::Start() {
    // An assigned collider wins over the one on this object; with neither, no press is heard.
    InputCollider* collider = inputCollider.Get();
    if (!collider) collider = gameObject().GetComponent<InputCollider>();
    if (collider) press_ = collider->OnPress.Subscribe([this] { Activate(); });
}

void BoostTouchActivator::Activate() {
    if (boostToActivate && boostToActivate->CanActivate())
        boostToActivate->Activate(RoundContext::Of(*this), true);
}

}  // namespace sy
