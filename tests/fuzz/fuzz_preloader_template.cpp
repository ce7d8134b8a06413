// The Preloader scene (data/scenes/Preloader.json) as a start in another scene reads it: its object that
// carries the PersistentGameObjectsResource becomes that resource's template, and the long-lived object is
// made from it. Over a data folder of the harness's own (the shipped one is never written); each input's
// object is destroyed again, so the next input is read afresh.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/boot/persistent_game_objects_resource.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/object/world.h"
#include "fuzz_support.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fuzz-preloader-template-" + std::to_string(getpid()));
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    std::filesystem::create_directories(Folder() / "scenes");
    std::ofstream(Folder() / "scenes" / "build.json") << R"({"scenes": ["Preloader", "World"]})";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine* running = [] {
        engine::EngineConfig config;
        config.dataDir = Folder();
        return new engine::Engine(config);
    }();
    {
        std::ofstream out(Folder() / "scenes" / "Preloader.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    using Resource = sy::PersistentGameObjectsResource;
    // A start in the World scene: the template is read from the Preloader scene and the object made.
    Resource::BeforeFirstSceneLoad(1);
    running->RunFrames(2);
    if (Resource::IsInitialised()) {
        Resource* made = Resource::instance();
        if (!made->gameObject().GetComponent<Resource>())
            fuzz::Fail("the long-lived object lost its resource");
        engine::Destroy(&made->gameObject());
        running->RunFrames(1);
        if (Resource::IsInitialised()) fuzz::Fail("the long-lived object outlived its destruction");
    }
    engine::Resources::Unload(Resource::kResourceName);
    return 0;
}
