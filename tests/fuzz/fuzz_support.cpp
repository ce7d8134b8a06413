#include "fuzz_support.h"

#include <memory>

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
    static std::unique_ptr<engine::Engine> running;
    if (!running) {
        engine::EngineConfig config;
        config.dataDir = SWITCHYARD_DATA_DIR;
        running = std::make_unique<engine::Engine>(config);
    }
    return *running;
}

}  // namespace fuzz
