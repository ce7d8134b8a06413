#pragma once
// Shared helpers of the fuzz harnesses. Each harness is one file defining LLVMFuzzerTestOneInput over the
// same entry point the game reads that kind of input through. `make fuzz` links it with libFuzzer (clang);
// `make test` links it with replay_main.cpp (the normal compiler) and runs it over the seed corpus and
// every input that ever crashed, under tests/fuzz/.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {
class Engine;
}

namespace fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

/// A broken promise of the code under test: reported and aborted, so libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "fuzz: %s %s\n", what, detail.c_str());
    std::abort();
}

/// The game's logging off (errors are expected for nearly every input) and its random source fixed.
void QuietGame();

/// A running engine over the shipped data folder, made on first use and kept for the whole run.
engine::Engine& RunningEngine();

}  // namespace fuzz
