#pragma once
// The data folder the build was configured with: the game's `data/` of its source tree.
#include <filesystem>

namespace engine {

/// The folder of authored content used when no `--data` folder is given.
std::filesystem::path DefaultDataDir();

}  // namespace engine
