/*
 * Prints a fresh libuuid id into 37 bytes, dropping the terminating zero.
 */
#include "engine/codec/uuid.h"

#include <uuid/uuid.h>

namespace engine {

std::string NewRandomUuid() {
    uuid_t id;
    uuid_generate_random(id);
    char text[37];
    uuid_unparse_lower(id, text);
    return std::string(text, 36);
}

}  // namespace engine
