// The world map's cities join every assembled round: a level whose day length follows the number of
// connected cities counts them on the map's catalogue, which the round's context holds while it lives.
#include <memory>

#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "mapscreens/map_round_parts.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "worldmap/map_city_data.h"

namespace sy {

void RegisterWorldMapCitiesPart() {
    RoundAssembly::RegisterPart("WorldMapCities", RoundAssembly::ROUND_WORLD_MAP,
                                [](engine::GameObject& round) {
                                    if (!engine::Resources::Exists(MapCityData::RESOURCE)) return;
                                    if (std::shared_ptr<const MapCityData> cities =
                                            engine::Resources::Load<MapCityData>(MapCityData::RESOURCE))
                                        RoundContext::On(round).SetWorldMap(cities);
                                });
}

}  // namespace sy
