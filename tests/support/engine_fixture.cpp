#include "support/engine_fixture.h"

#include "engine/math/random.h"
#include "engine/settings/settings.h"

#include <atomic>
#include <fstream>
#include <random>

#include <unistd.h>

namespace testing_support {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate =
            base / ("switchyard-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            break;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::Write(const std::string& relative, const std::string& text) const {
    const auto full = path_ / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out << text;
    return full;
}

void EngineTest::SetUp() {
    // Every test starts from the random state a fresh process has, whichever tests ran before it.
    engine::Random::InitState(1);
    engine::EngineConfig config;
    config.dataDir = data_.path();
    engine_ = std::make_unique<engine::Engine>(config);
}

void EngineTest::TearDown() {
    engine_.reset();
    // The process's settings outlive the engine: what a test stored there (its save among them) must not
    // reach the next test, which starts from the empty store a fresh process has.
    engine::Settings::Main() = engine::Settings();
}

void EngineTest::RestartEngine() {
    engine_.reset();
    SetUp();
}

}  // namespace testing_support
