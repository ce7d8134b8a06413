/*
 * Sends the save by feedback mail and shows the back end's state, all through the callbacks and
 * queries of UIPlatformHooks. Both buttons end in the static SendSave, which takes the save text
 * from the PlayerProgression instance and hands it to the mail hook. The labels only read: one
 * compares its text each frame, the other asks once per enabling.
 */
#include "ui/debug/debug_backend_controls.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "playerdata/player_progression.h"
#include "ui/events/ui_platform_hooks.h"

namespace sy {

SY_REGISTER_COMPONENT(DebugButtonShareSavedDataOnPress);
SY_REGISTER_COMPONENT(DebugSendEmail);
SY_REGISTER_COMPONENT(DebugPlayfabReadyText);
SY_REGISTER_COMPONENT(PlayFabLabel);

bool DebugButtonShareSavedDataOnPress::SendSave() {
    PlayerProgression* owner = PlayerProgression::instance();
    if (!owner) {
        engine::Log::Error("Debug save mail: no save owner; nothing was sent");
        return false;
    }
    // The hook may be unset, so it is tested before the call; the save is read only once both the
    // owner and the hook are there.
    const auto& open = UIPlatformHooks::Get().openFeedbackEmail;
    if (!open) {
        engine::Log::Error("Debug save mail: this build has no feedback mail");
        return false;
    }
    open(owner->HackGetSavedData());
    return true;
}

void DebugButtonShareSavedDataOnPress::Start() {
    if (auto* b = GetComponent<engine::ui::Button>()) click_ = b->onClick.Subscribe([this] { OnPress(); });
}

void DebugButtonShareSavedDataOnPress::OnPress() {
    if (UIPlatformHooks::AutoPlayRunning()) return;
    SendSave();
}

void DebugSendEmail::Start() {
    if (!button.IsAlive()) button = GetComponent<engine::ui::Button>();
    if (auto* b = button.Get()) click_ = b->onClick.Subscribe([this] { OnPress(); });
}

void DebugSendEmail::OnPress() {
    if (UIPlatformHooks::AutoPlayRunning()) return;
    if (!UIPlatformHooks::NetworkReachable()) {
        // With no alert hook set, a press without a network ends here silently.
        if (const auto& alert = UIPlatformHooks::Get().showInternetUnavailable) alert();
        return;
    }
    DebugButtonShareSavedDataOnPress::SendSave();
}

void DebugPlayfabReadyText::Start() {
    if (!text.IsAlive()) text = GetComponent<engine::ui::Text>();
    if (const auto& ensure = UIPlatformHooks::Get().ensureServices) ensure();
}

void DebugPlayfabReadyText::Update() {
    engine::ui::Text* t = text.Get();
    if (!t) return;
    const char* shown = UIPlatformHooks::BackendLoggedIn() ? YES : NO;
    // Writing only a differing text leaves an unchanged label alone from frame to frame.
    if (t->text() != shown) t->SetText(shown);
}

// An id that changes while the label stays enabled shows only after the next enabling.
void PlayFabLabel::OnEnable() {
    if (auto* t = GetComponent<engine::ui::Text>()) t->SetText(UIPlatformHooks::BackendPlayerId());
}

}  // namespace sy
