/*
 * Listens for changes to the player's flags and plays the animation on the change that makes the
 * condition true.
 */
#include "tutorials/flagged/tutorial_flagged_animation.h"

#include "engine/anim/animation.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "playerdata/records/tutorial_progress_data.h"

namespace sy {

SY_REGISTER_COMPONENT(TutorialFlaggedAnimation);

void TutorialFlaggedAnimation::Read(const engine::FieldReader& r) {
    if (r.Has("flagCondition")) flagCondition.Read(r.Child("flagCondition"));
    r.Read("checkOnStartUp", checkOnStartUp);
}

void TutorialFlaggedAnimation::Start() {
    // A reference set beforehand is kept; otherwise the object's own component is used, and
    // without one playing does nothing.
    if (!animation.IsAlive()) animation = gameObject().GetComponent<engine::Animation>();
    changed_ = TutorialProgressData::OnTutorialProgressDataChanged.Subscribe(
        [this](TutorialProgressData& progress, TutorialCompleteFlags before) {
            // The event supplies the flags from before the change, so no earlier result has to be
            // remembered here.
            if (!flagCondition.CheckCondition(before) && flagCondition.CheckCondition(progress))
                PlayAnimation();
        });
    // The handler misses a condition that was met earlier, which is why it is tested once here.
    if (checkOnStartUp && flagCondition.CheckCondition()) PlayAnimation();
}

void TutorialFlaggedAnimation::PlayAnimation() {
    if (engine::Animation* a = animation.Get()) a->Play();
}

}  // namespace sy
