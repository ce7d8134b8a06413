// The scene build list (data/scenes/build.json) as the scene manager reads it at start, over a data folder
// of the harness's own (the shipped one is never written).
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "fuzz_support.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fuzz-build-list-" + std::to_string(getpid()));
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    std::filesystem::create_directories(Folder() / "scenes");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine* running = [] {
        engine::EngineConfig config;
        config.dataDir = Folder();
        return new engine::Engine(config);
    }();
    (void)running;
    {
        std::ofstream out(Folder() / "scenes" / "build.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (!scenes) fuzz::Fail("no scene manager");
    scenes->ReloadBuildList();
    for (int i = 0; i < scenes->sceneCountInBuildSettings(); ++i) {
        const std::string name = scenes->SceneNameAt(i);
        if (scenes->BuildIndexOf(name) > i) fuzz::Fail("a scene found after its own place:", name);
    }
    return 0;
}
