/*
 * As soon as a scene load is announced, the subscribed handler stops the listed buses, or does
 * nothing when no audio manager exists.
 */
#include "presentation/audio/library/kill_all_sfx_on_exit_scene.h"

#include "core/boot/loading_bar_display.h"
#include "engine/audio/audio_manager.h"

namespace sy {

void KillAllSFXOnExitScene::Awake() {
    preLoad_ = LoadingBarDisplay::OnPreLoadScene.Subscribe([this](Scenes) {
        engine::AudioManager* m = engine::AudioManager::Instance();
        if (!m) return;
        for (const std::string& bus : bussesToKill)
            m->StopBus(bus);
    });
}

}  // namespace sy
