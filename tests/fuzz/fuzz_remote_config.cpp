// The remote configuration file the game reads when it plays offline, and every typed read of its values.
#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "fuzz_support.h"
#include "services/remoteconfig/backend_remote_config_service.h"

// Writes each input to a temporary file, lets a new service fetch its values from there, and reads
// each key as every type, whatever its value holds.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RunningEngine();
    // The process id keeps fuzzing processes that run side by side from overwriting each other's
    // file.
    static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                              ("fuzz_remote_config_" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before the service is given its path.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    sy::BackendRemoteConfigService service(sy::BackEndOptions{}, file);
    service.FetchConfigs(sy::UserAttributes{}, sy::GameAttributes{});
    for (const std::string& key : service.GetKeys()) {
        (void)service.GetString(key, "");
        (void)service.GetBool(key, false);
        (void)service.GetFloat(key, 0.0f);
        (void)service.GetInt(key, 0);
        (void)service.GetLong(key, 0);
        if (const auto j = service.GetJson(key)) (void)j->dump();
    }
    return 0;
}
