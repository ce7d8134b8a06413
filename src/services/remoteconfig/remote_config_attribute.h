#pragma once
// Marks of the fields that hold a remote configuration key, with the type of the value the key names
// (the content editor lists them). In code a marked field is a RemoteKey<Mark>: a text whose mark says
// which typed getter reads it.
#include <string>

namespace sy {

struct RemoteConfigAttribute {
    const char* TypeName;
};

struct RemoteConfigBoolAttribute : RemoteConfigAttribute {
    constexpr RemoteConfigBoolAttribute() : RemoteConfigAttribute{"bool"} {}
};
struct RemoteConfigFloatAttribute : RemoteConfigAttribute {
    constexpr RemoteConfigFloatAttribute() : RemoteConfigAttribute{"float"} {}
};
struct RemoteConfigIntAttribute : RemoteConfigAttribute {
    constexpr RemoteConfigIntAttribute() : RemoteConfigAttribute{"int"} {}
};
struct RemoteConfigJSONAttribute : RemoteConfigAttribute {
    constexpr RemoteConfigJSONAttribute() : RemoteConfigAttribute{"json"} {}
};
struct RemoteConfigStringAttribute : RemoteConfigAttribute {
    constexpr RemoteConfigStringAttribute() : RemoteConfigAttribute{"string"} {}
};

template <typename Mark>
struct RemoteKey {
    std::string key;
    static constexpr const char* TypeName() { return Mark{}.TypeName; }
};

}  // namespace sy
