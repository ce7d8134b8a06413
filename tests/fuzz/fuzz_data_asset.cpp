// Authored data assets of every registered type. The first byte chooses the type for an object that names
// none of its own, so every type's reader is reached from any seed.
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/engine.h"
#include "fuzz_support.h"

namespace {
std::vector<std::string> g_types;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    fuzz::RunningEngine();  // assets that refer to others load them through the engine's resources
    g_types = engine::DataAssetTypes::Names();
    if (g_types.empty()) fuzz::Fail("no data asset types are registered");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string& type = g_types[data[0] % g_types.size()];
    std::string text = fuzz::Text(data + 1, size - 1);
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_object() && !(j.contains("type") && j["type"].is_string())) {
        j["type"] = type;
        text = j.dump();
    }
    try {
        engine::Resources::ParseAsset(text, "fuzz/asset.json");
    } catch (const engine::AssetError&) {
        // malformed: logged with file and field, the game goes on without it
    }
    return 0;
}
