#include "fuzz_support.h"

#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/math/random.h"

namespace fuzz {

void QuietGame() {
    engine::Log::SetStderrEnabled(false);
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Random::InitState(1);
}

engine::Engine& RunningEngine() {
    // Never destroyed: at exit the engine's resource cache, a static made after it, is gone already.
    static engine::Engine* running = [] {
        engine::EngineConfig config;
        config.dataDir = SWITCHYARD_DATA_DIR;
        return new engine::Engine(config);
    }();
    return *running;
}

}  // namespace fuzz
