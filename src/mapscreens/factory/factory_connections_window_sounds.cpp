/*
 * Turns the window's key delta into sounds: a gain starts loops and a step sound, a loss plays one
 * sound, and the loops are faded out on a loss, no change, hiding or disabling.
 */
#include "mapscreens/factory/factory_connections_window_sounds.h"

#include "engine/audio/audio_manager.h"
#include "mapscreens/factory/factory_connections_window.h"

namespace sy {

void FactoryConnectionsWindowSounds::Start() {
    FactoryConnectionsWindow* w = factoryWindow.Get();
    if (!w) return;
    subscriptions_ += w->OnShowingWithKeySlotDelta.Subscribe(
        [this](int keys, int slots) { HandleShowingWithKeySlotDelta(keys, slots); });
    subscriptions_ += w->OnWindowWillHideChildren.Subscribe([this] { StopLoops(); });
}

void FactoryConnectionsWindowSounds::OnDisable() {
    StopLoops();
}

void FactoryConnectionsWindowSounds::OnDestroy() {
    subscriptions_.Clear();
}

void FactoryConnectionsWindowSounds::Play(const std::string& group) {
    // Recorded even when there is no audio manager, so the list shows what was asked for.
    played_.push_back(group);
    if (engine::AudioManager* audio = engine::AudioManager::Instance()) audio->PlaySound(group);
}

void FactoryConnectionsWindowSounds::Stop(const std::string& group) {
    if (engine::AudioManager* audio = engine::AudioManager::Instance()) audio->FadeOutAllOfSound(group, 0.2f);
}

void FactoryConnectionsWindowSounds::StopLoops() {
    showingValue = 0;
    Stop(positiveLoop);
    Stop(positiveBells);
}

void FactoryConnectionsWindowSounds::HandleShowingWithKeySlotDelta(int keyDelta, int) {
    showingValue = keyDelta;
    if (keyDelta < 0) {
        Stop(positiveLoop);
        Play(negativeInspection);
        Stop(positiveBells);
    } else if (keyDelta == 0) {
        Stop(positiveBells);
        Stop(positiveLoop);
    } else {
        Play(positiveLoop);
        Play(positiveBells);
        // Gains of 1 to 6 use entries 0 to 5, so 3 plays entry 2, and 7 or more shares the top
        // sound; positiveSteps needs at least six entries.
        Play(keyDelta >= 7 ? positiveMax : positiveSteps[keyDelta - 1]);
    }
}

}  // namespace sy
