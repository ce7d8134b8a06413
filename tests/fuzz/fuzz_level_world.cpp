// A level world file: read, then built into a world whose tracks set up their splines and are sampled.
#include <cmath>
#include <memory>

#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "fuzz_support.h"
#include "track/track.h"
#include "track/track_utils.h"
#include "track/world/level_world.h"
#include "track/world/level_world_builder.h"
#include "track/world/level_world_data.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    fuzz::RunningEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<sy::LevelWorldData> level;
    try {
        // Made in place from the parsed value: a data asset is neither copied nor moved.
        level.reset(new sy::LevelWorldData(
            sy::LevelWorldData::Parse(fuzz::Text(data, size), "level_worlds/fuzz.json")));
    } catch (const engine::AssetError&) {
        return 0;  // malformed: logged with file and field, the level is not offered
    }
    sy::LevelWorld& world = sy::LevelWorldBuilder::Build(*level);
    for (sy::Track* t : world.Tracks()) {
        t->SetUp();
        for (int i = 0; i <= 8; ++i) {
            const engine::Vector3 p = sy::TrackUtils::GetPositionAtDistance(*t, static_cast<float>(i) / 8.0f);
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                fuzz::Fail("a track of a valid level has a point that is not finite");
        }
    }
    fuzz::RunningEngine().Frame(1.0 / 60.0);
    engine::DestroyImmediate(&world.gameObject());
    return 0;
}
