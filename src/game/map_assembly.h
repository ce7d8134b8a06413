#pragma once
// MapAssembly: joins the World scene's map services once the scene has loaded. It makes the map's
// context on the world map's object, hands it to the edit mode and the factories (with what the screens
// and tutorials above them answer), and lets the services above the tiles (the indicators, the level-up
// sequence with its fireworks, the camera, the shipment trains) answer the edit mode through it; fills the
// trader's and shop's gates (and their tutorial queue), joins the trade screen and the map's tutorial window
// to it, hands the map's tutorial runners the run's tutorial queue, and gives the shop's cosmetics window the
// pictures of the map's train preview stand, hands the map what the last round left for it, and hands the
// device's effects quality to the map's context and fog particles. Everything it joins goes with the scene.
#include "engine/event/event.h"

namespace engine {
class Engine;
}

namespace sy {

namespace economy {
class Purchases;
}

class DeviceEffectsQuality;
class MapContext;
class MapTutorialQueue;
class RoundToMapHandover;
class TutorialsRoundLink;

struct MapAssembly {
    /// Joins the map services of the loaded scenes, the game's `tutorials` among them, the map's tutorial
    /// runners running on `queue`, its screens taking what the last round left in `roundToMap` (all must
    /// outlive the map); null when no scene holds a world map and an edit mode. A map already joined keeps
    /// its context. The map asks `effectsQuality` (which outlives it) which effects are on; without one every
    /// effect is. The map's shops buy with the run's `purchases` (none in tests that buy nothing; they must
    /// outlive the map).
    static MapContext* Build(TutorialsRoundLink& tutorials, MapTutorialQueue& queue,
                             RoundToMapHandover& roundToMap, DeviceEffectsQuality* effectsQuality = nullptr,
                             economy::Purchases* purchases = nullptr);
    /// Builds the map at every scene load of `eng` while the returned subscription lives.
    [[nodiscard]] static engine::Subscription Install(engine::Engine& eng, TutorialsRoundLink& tutorials,
                                                      MapTutorialQueue& queue, RoundToMapHandover& roundToMap,
                                                      DeviceEffectsQuality* effectsQuality = nullptr,
                                                      economy::Purchases* purchases = nullptr);
};

}  // namespace sy
