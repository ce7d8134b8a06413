// The cities' name plates on the shipped World scene: a city still hidden under the clouds may show in
// its small hole in them, but its name stays unknown until it is discovered.
#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "world_scene_fixture.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/fog/world_map_fog_of_war.h"

namespace {

using MapNamePlatesTest = mapscreens_test::WorldSceneTest;

TEST_F(MapNamePlatesTest, CitiesNotYetDiscoveredShowNoNamePlate) {
    OpenWorld();
    Step(8);
    const sy::WorldMapFogOfWar* fog = engine::FindObjectOfType<sy::WorldMapFogOfWar>();
    ASSERT_NE(fog, nullptr);
    int hidden = 0;
    for (sy::MapLocationBase* base : engine::FindObjectsOfType<sy::MapLocationBase>(true)) {
        const sy::MapTileLocation* location = base->GetComponent<sy::MapTileLocation>();
        if (!location) continue;
        const engine::GameObject* label = nullptr;
        for (engine::Transform* child : base->transform().children())
            if (child->gameObject().name == "Label") label = &child->gameObject();
        ASSERT_NE(label, nullptr) << location->GetLocationName();
        // A city still hidden under the clouds may show in its small hole, but not by its name.
        const bool named = fog->IsVisible(location->coordinate()) && !location->IsHidden();
        EXPECT_EQ(label->activeInHierarchy(), named) << location->GetLocationName();
        hidden += location->IsHidden() ? 1 : 0;
    }
    EXPECT_GT(hidden, 0) << "the shipped map starts with cities under its clouds";
}

}  // namespace
