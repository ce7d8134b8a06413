/*
 * Loads a timed spawn list, puts it in time order and makes spawners that walk it with an index. A
 * spawner's clock moves only in UpdateAndGetSpawns, so it must be called each frame with that
 * frame's time. The release loop relies on the order that Read establishes.
 */
#include "round/spawning/controlled_spawn_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "round/spawning/spawn_data.h"
#include "track/track.h"
#include "track/world/level_world.h"

namespace sy {

SY_REGISTER_DATA_ASSET(ControlledSpawnData);

namespace {

const char* HeadingName(OptionalHeading h) {
    switch (h) {
        case OptionalHeading::Right:
            return "Right";
        case OptionalHeading::Left:
            return "Left";
        case OptionalHeading::None:
            break;
    }
    return "None";
}

}  // namespace

// Searches the world's tracks by name on each call, so a renamed or missing track shows up as null
// at that moment.
Track* ControlledSpawnDataPoint::track(const LevelWorld& world) const {
    for (Track* t : world.Tracks()) {
        if (t->gameObject().name == trackName) return t;
    }
    return nullptr;
}

std::string ControlledSpawnDataPoint::ToString() const {
    return fmt::format("[ControlledSpawnDataPoint: timestamp={0}, destination={1}, heading={2}, track={3}]",
                       timestamp, destination.ToString(), HeadingName(heading), trackName);
}

void ControlledSpawnDataPoint::Read(const engine::FieldReader& r) {
    timestamp = r.Get<float>("timestamp");
    trackName = r.Get<std::string>("trackName");
    destination = r.Get<Destination>("destination");
    r.Read("heading", heading);
    r.Read("useSpecificTrain", useSpecificTrain);
}

ControlledSpawnData::ControlledSpawner::ControlledSpawner(std::vector<ControlledSpawnDataPoint> points,
                                                          float warningTime_)
    : warningTime(warningTime_), data(std::move(points)) {}

// With previousTime 1, dt 0.5 and warningTime 0.5 the limit is 2: a point at 2 is held back, and
// released on the next such frame, when the limit is 2.5. Several points can fall due in one
// frame.
std::vector<ControlledSpawnDataPoint> ControlledSpawnData::ControlledSpawner::UpdateAndGetSpawns(float dt) {
    std::vector<ControlledSpawnDataPoint> due;
    const float releaseBefore = previousTime + dt + warningTime;
    while (nextIndex < static_cast<int>(data.size()) && data[nextIndex].timestamp < releaseBefore) {
        due.push_back(data[nextIndex]);
        ++nextIndex;
    }
    // The clock advances after the loop, because the limit above already counts this frame's dt.
    previousTime += dt;
    return due;
}

// Compares the clock without the warning offset. A point at 2 released early at 1.5 still keeps
// this false until the clock is past 2.
bool ControlledSpawnData::ControlledSpawner::HasSpawnedAllTrains() const {
    return std::all_of(data.begin(), data.end(),
                       [this](const ControlledSpawnDataPoint& p) { return previousTime > p.timestamp; });
}

// The spawner gets its own copy of the points, so its progress never alters the asset.
ControlledSpawnData::ControlledSpawner ControlledSpawnData::CreateSpawner(float warningTime) const {
    return ControlledSpawner(spawnData, warningTime);
}

ControlledSpawnData::ControlledSpawner ControlledSpawnData::CreateSpawner(
    const SpawnData& activeSpawnData) const {
    return CreateSpawner(activeSpawnData.warningTimeMultiplier());
}

void ControlledSpawnData::LoadRequiredCarriages(
    const std::function<void(const std::string& trainDefinition)>& loadCarriages) const {
    for (const ControlledSpawnDataPoint& p : spawnData) {
        if (p.HasSpecificTrain()) loadCarriages(p.useSpecificTrain);
    }
}

void ControlledSpawnData::Read(const engine::FieldReader& r) {
    spawnData.clear();
    for (const engine::FieldReader& e : r.Array("spawnData")) {
        ControlledSpawnDataPoint p;
        p.Read(e);
        spawnData.push_back(std::move(p));
    }
    const auto byTime = [](const ControlledSpawnDataPoint& a, const ControlledSpawnDataPoint& b) {
        return a.timestamp < b.timestamp;
    };
    // Points with equal timestamps count as ordered, and the stable sort keeps them in file order.
    if (!std::is_sorted(spawnData.begin(), spawnData.end(), byTime)) {
        engine::Log::Error("{0}: field '{1}': points are not in time order; sorting them", r.file(),
                           r.FieldPath("spawnData"));
        std::stable_sort(spawnData.begin(), spawnData.end(), byTime);
    }
}

}  // namespace sy
