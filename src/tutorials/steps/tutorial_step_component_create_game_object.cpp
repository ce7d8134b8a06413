/*
 * Makes one object from a template as the step starts and keeps a reference to it in `created`,
 * which the chosen DestroyReason later acts on. StepEnded either destroys the object at once,
 * hands the job to a subscription on the tutorial's finish, or leaves it be. The component
 * therefore has to outlive its step in the AFTER_TUTORIAL case, since the handler works on its
 * members.
 */
#include "tutorials/steps/tutorial_step_component_create_game_object.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/world.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentCreateGameObject);

void TutorialStepComponentCreateGameObject::Read(const engine::FieldReader& r) {
    prefabToCreate = r.Get<std::string>("prefabToCreate");
    // A missing key reads as AFTER_STEP; a misspelt one is reported through r.Fail.
    const std::string when = r.Get<std::string>("destroyGameObject", "AFTER_STEP");
    if (when == "AFTER_STEP") {
        destroyGameObject = DestroyReason::AFTER_STEP;
    } else if (when == "AFTER_TUTORIAL") {
        destroyGameObject = DestroyReason::AFTER_TUTORIAL;
    } else if (when == "NEVER") {
        destroyGameObject = DestroyReason::NEVER;
    } else {
        r.Fail("destroyGameObject", "wants AFTER_STEP, AFTER_TUTORIAL or NEVER, got \"" + when + "\"");
    }
}

void TutorialStepComponentCreateGameObject::StepStarted(const TutorialStepContext& context) {
    engine::Behaviour* host = context.routineOwner.Get();
    const std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(prefabToCreate);
    if (!prefab) {
        engine::Log::Error("Tutorial step: there is no template '{0}' to make", prefabToCreate);
        // Forget an object from an earlier run, so that StepEnded finds nothing to destroy after a
        // failed load.
        created.Reset();
        return;
    }
    // With no host alive the object is made without a parent.
    created = &engine::Instantiate(*prefab, host ? &host->transform() : nullptr);
}

void TutorialStepComponentCreateGameObject::StepEnded(const TutorialStepContext& context) {
    switch (destroyGameObject) {
        case DestroyReason::AFTER_STEP:
            if (engine::GameObject* go = created.Get()) engine::Destroy(go);
            created.Reset();
            break;
        case DestroyReason::AFTER_TUTORIAL:
            if (!context.events) break;
            // Subscribing only now is enough, because the tutorial's finish matters to this object
            // only once its step is over.
            tutorialFinished_ = context.events->OnTutorialFinished.Subscribe([this](TutorialData&) {
                tutorialFinished_.Reset();
                if (engine::GameObject* go = created.Get()) engine::Destroy(go);
                created.Reset();
            });
            break;
        case DestroyReason::NEVER:
            break;
    }
}

}  // namespace sy
