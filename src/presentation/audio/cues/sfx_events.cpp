#include "presentation/audio/cues/sfx_events.h"

#include <random>

#include "engine/audio/audio_manager.h"
#include "presentation/audio/library/sfx_volume_control.h"

namespace sy {
namespace {
// The random delays of the bridge cues; their own source, apart from the game's.
float RandomDelay(float most) {
    static std::minstd_rand random(7u);
    return std::uniform_real_distribution<float>(0.0f, most)(random);
}
}  // namespace

void SFXEvents::Play(const std::string& group, float volume, std::optional<float> pitch, float delay) {
    if (!SFXVolumeControl::SFXActive) return;
    if (engine::AudioManager* m = engine::AudioManager::Instance()) m->PlaySound(group, volume, pitch, delay);
}

// Not gated: a stop asked for while sound effects are off still ends the sound, so a loop started before
// they went off is not running when they come back.
void SFXEvents::Stop(const std::string& group) {
    if (engine::AudioManager* m = engine::AudioManager::Instance()) m->StopAllOfSound(group);
}

std::string SFXEvents::TerrainSuffix(MapTerrain terrain) {
    switch (terrain) {
        case MapTerrain::FOREST:
        case MapTerrain::DEEP_FOREST:
            return "_Forest";
        case MapTerrain::WATER:
        case MapTerrain::DEEP_WATER:
            return "_Water";
        case MapTerrain::MOUNTAIN:
        case MapTerrain::HIGH_MOUNTAIN:
            return "_Mountain";
        default:
            return "";
    }
}

void SFXEvents::SingleTileInBridgeCreated() {
    Play("Train_Change_Start", 0.5f, {}, RandomDelay(0.1f));
}

void SFXEvents::SingleTileInBridgeDestroyed() {
    Play("Map_Bridge_Destroy_Part", 1.0f, {}, RandomDelay(0.3f));
}

void SFXEvents::Port_StackCollapse_BeginPort() {
    if (HasPlayed) return;
    Play("Music_Objective");
    HasPlayed = true;
}

void SFXEvents::ContainerRewardOpened(TileValue v) {
    switch (v) {
        case TileValue::Wood:
            return Play("UI_CargoBonus_New_WoodTile");
        case TileValue::Iron:
            return Play("UI_CargoBonus_New_IronTile");
        case TileValue::Alloy:
            return Play("UI_CargoBonus_New_AlloyTile");
        case TileValue::Platinum:
            return Play("UI_CargoBonus_New_PlatinumTile");
    }
}

}  // namespace sy
