#include "mapscreens/levelup/state_location_level_up.h"

#include "core/routines/coroutine_runner.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "mapscreens/levelup/location_level_up_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(State_LocationLevelUp);

LocationLevelUpManager* State_LocationLevelUp::manager() const {
    return manager_.Get();
}

bool State_LocationLevelUp::ShouldShow() {
    const LocationLevelUpManager* m = manager();
    return m && m->HasLevelUpsToShow() && m->ReadyToShowLevelUp() && !m->IsShowingLocationLevelUp();
}

void State_LocationLevelUp::Init() {
    // The manager lives on an object of the scene that stays active while this state is off the stack.
    if (!manager_.IsAlive()) manager_ = gameObject().GetComponent<LocationLevelUpManager>();
    if (!manager_.IsAlive()) manager_ = engine::FindObjectOfType<LocationLevelUpManager>();
    if (LocationLevelUpManager* m = manager())
        ready_ = m->OnLevelUpReady.Subscribe([self = engine::Ref<State_LocationLevelUp>(this)] {
            // Told one frame later: the commit that made the level-ups ready finishes first.
            CoroutineRunner::CallbackThisFrame([self] {
                if (State_LocationLevelUp* runner = self.Get()) runner->SignalReadiness();
            });
        });
}

void State_LocationLevelUp::WillShow() {
    if (LocationLevelUpManager* m = manager()) m->WillShow();
}

void State_LocationLevelUp::Show() {
    if (LocationLevelUpManager* m = manager()) m->Show();
}

}  // namespace sy
