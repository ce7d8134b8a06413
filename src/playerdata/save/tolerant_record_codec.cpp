#include "playerdata/save/tolerant_record_codec.h"

#include "engine/log/log.h"

namespace sy::save_codec {

void LogKeptAside(const char* record, const char* key, const std::string& why) {
    if (key) {
        // The reader's path starts with the member's own key; it is named once.
        const std::string own = std::string(".") + key;
        const std::string path = why.rfind(own, 0) == 0 ? why.substr(own.size()) : why;
        engine::Log::Error("Save: {0}.{1}: kept aside a member that cannot be read ({1}{2}); the rest loads",
                           record, key, path);
    } else {
        engine::Log::Error("Save: {0}: kept aside a record that cannot be read ({1}); the rest loads", record,
                           why);
    }
}

}  // namespace sy::save_codec
