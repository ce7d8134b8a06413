/*
 * Null-tolerant helpers for the steps: a missing sound manager, an empty or "[None]" group and a
 * sound that did not play all give -1, and a null location gives white.
 */
#include "mapscreens/effects/map_effect_context.h"

#include "engine/audio/audio_manager.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

int MapEffectContext::PlaySound(const std::string& group, float volume) const {
    engine::AudioManager* a = audio.Get();
    if (!a || group.empty() || group == "[None]") return -1;
    const auto result = a->PlaySound(group, volume);
    return result.played ? result.voice : -1;
}

engine::Color MapEffectContext::PrimaryColour(const MapTileLocation* location) {
    return location ? LocationColours::Of(location->GetLocationName()) : engine::Color::White();
}

}  // namespace sy
