#pragma once
// A random (version 4) UUID in its 36-character lower-case text form, made by libuuid.
#include <string>

namespace engine {

std::string NewRandomUuid();

}  // namespace engine
