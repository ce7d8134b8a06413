#pragma once
// ThemedColour: a colour key resolved against the active theme at every read (opaque black without a
// theme or an entry). A reader in a round of a city reads that city's colours for the level keys.
#include <string>

#include "engine/math/types.h"
#include "ui/themes/theme_manager.h"

namespace engine {
class Component;
}

namespace sy {

struct ThemedColour {
    std::string colourKey;

    bool IsValid() const { return !colourKey.empty(); }
    /// The colour as `reader` sees it: in the round of its scene, if any.
    engine::Color value(const engine::Component& reader) const;
};

}  // namespace sy
