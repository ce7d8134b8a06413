/*
 * Looks the animation up once, at Start; on an object without one, both the reference and the clip
 * stay null.
 */
#include "presentation/animators/scale_animation_keys.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"

namespace sy {

SY_REGISTER_COMPONENT(ScaleAnimationKeys);

void ScaleAnimationKeys::Start() {
    engine::Animation* a = gameObject().GetComponent<engine::Animation>();
    animation_ = a;
    clip_ = a ? a->clip() : nullptr;
}

}  // namespace sy
