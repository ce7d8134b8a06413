/*
 * Draws an entry point for one train by giving each side a weight, picking a side, then picking
 * evenly within it.
 */
#include "round/spawning/spawn_system.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/math/random.h"

namespace sy {

namespace {

std::string ListText(const std::vector<SpawnPoint>& points) {
    std::string out = "[";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) out += ", ";
        out += points[i].ToString();
    }
    return out + "]";
}

}  // namespace

std::string SpawnPoint::ToString() const {
    return fmt::format("[{0}->{1}:{2}]", startTrack, destination.ToString(),
                       heading == Heading::Right ? "Right" : "Left");
}

SpawnPoint SpawnSystem::GetSpawnPoint(int sideWeighting) const {
    // A side weighs its number of points plus any weighting in its favour; an empty side weighs
    // nothing. With 2 left, 3 right and a weighting of 3, the left weighs 5 against 3, so picks 0
    // to 4 go left.
    const int left =
        leftSpawns.empty() ? 0 : static_cast<int>(leftSpawns.size()) + std::max(sideWeighting, 0);
    const int right =
        rightSpawns.empty() ? 0 : static_cast<int>(rightSpawns.size()) - std::min(sideWeighting, 0);
    const int pick = engine::Random::Range(0, left + right);
    const std::vector<SpawnPoint>& side = pick < left ? leftSpawns : rightSpawns;
    if (side.empty()) return {};
    return side[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(side.size())))];
}

std::string SpawnSystem::ToString() const {
    return ListText(leftSpawns) + ListText(rightSpawns);
}

}  // namespace sy
