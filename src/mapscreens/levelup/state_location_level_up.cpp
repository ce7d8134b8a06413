#include "mapscreens/levelup/state_location_level_up.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "mapscreens/levelup/location_level_up_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(State_LocationLevelUp);

LocationLevelUpManager* State_LocationLevelUp::manager() const {
    return gameObject().GetComponent<LocationLevelUpManager>();
}

bool State_LocationLevelUp::ShouldShow() {
    const LocationLevelUpManager* m = manager();
    return m && m->HasLevelUpsToShow() && m->ReadyToShowLevelUp() && !m->IsShowingLocationLevelUp();
}

void State_LocationLevelUp::Init() {
    if (LocationLevelUpManager* m = manager())
        ready_ = m->OnLevelUpReady.Subscribe([this] { signalIn_ = 1; });
}

void State_LocationLevelUp::Update() {
    if (signalIn_ < 0) return;
    if (signalIn_-- == 0) {
        signalIn_ = -1;
        SignalReadiness();
    }
}

void State_LocationLevelUp::WillShow() {
    if (LocationLevelUpManager* m = manager()) m->WillShow();
}

void State_LocationLevelUp::Show() {
    if (LocationLevelUpManager* m = manager()) m->Show();
}

}  // namespace sy
