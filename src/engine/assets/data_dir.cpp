#include "engine/assets/data_dir.h"

namespace engine {

// The path is given to this one file only, so every other object file stays the same wherever the
// source tree is checked out (and a compiler cache can share them).
std::filesystem::path DefaultDataDir() {
    return SWITCHYARD_DATA_DIR;
}

}  // namespace engine
