/*
 * Pairs each registered component type's name with whether the world's census counted one, and
 * writes the pairs as text, replacing the file's old content.
 */
#include "engine/app/component_census.h"

#include <fstream>

#include "engine/assets/type_registry.h"
#include "engine/object/world.h"

namespace engine {

std::vector<ComponentCensusLine> TakeComponentCensus(const World& world) {
    std::vector<ComponentCensusLine> lines;
    for (const std::string& name : ComponentTypes::Names()) {
        const ComponentTypes::Entry* entry = ComponentTypes::Find(name);
        // A name without an entry is listed as unseen instead of being dereferenced.
        lines.push_back({name, entry && world.census().count(entry->type) > 0});
    }
    return lines;
}

bool WriteComponentCensus(const World& world, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::trunc);
    if (!out) return false;
    for (const auto& line : TakeComponentCensus(world))
        out << (line.seen ? "seen " : "unseen ") << line.name << '\n';
    return static_cast<bool>(out);
}

}  // namespace engine
