#pragma once
// RegisterAnimatedColour: registers the red, green and blue channels of a colour field of `T` as animated
// properties ("<typeName>.<field>.r" and so on), for the lighting's clips.
#include <string>

#include "engine/anim/animated_properties.h"
#include "engine/math/types.h"

namespace sy {

/// `get` gives the colour field of a component of type `T`.
template <typename T, typename Get>
void RegisterAnimatedColour(const char* typeName, const char* field, Get get) {
    for (int channel = 0; channel < 3; ++channel) {
        const std::string name = std::string(field) + "." + "rgb"[channel];
        engine::AnimatedProperties::Register<T>(
            typeName, name, [get, channel](T& c, float v) { (&get(c).r)[channel] = v; },
            [get, channel](const T& c) { return (&get(const_cast<T&>(c)).r)[channel]; });
    }
}

}  // namespace sy
