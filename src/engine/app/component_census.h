#pragma once
// The census of `--census FILE`: which of the registered component types a run made. It lets a
// test of the shipped game find the types that nothing the player can reach ever creates.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class World;

struct ComponentCensusLine {
    std::string name;
    bool seen = false;
};

/// Every registered component type, in registration order, with whether `world` made one.
std::vector<ComponentCensusLine> TakeComponentCensus(const World& world);
/// Writes the census as lines "seen NAME" / "unseen NAME"; false when the file can't be written.
bool WriteComponentCensus(const World& world, const std::filesystem::path& file);

}  // namespace engine
