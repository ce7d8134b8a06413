/*
 * Turns a highlight's layer into an offset from its cell, using values read from a data asset that
 * is loaded once.
 */
#include "worldmap/drawing/tiles/track_tile_spline_data.h"

#include <algorithm>
#include <memory>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TrackTileSplineData);

engine::Vector3 TrackTileSplineData::LayerOffset(int layer) const {
    // With the default values layer 0 is lifted by 0.010, layer 3 by 0.007, and layer 10 or more
    // by nothing; negative layers count as 0.
    const int below = maxBiasLayers - std::clamp(layer, 0, maxBiasLayers);
    return position + bias * static_cast<float>(below);
}

void TrackTileSplineData::Read(const engine::FieldReader& r) {
    r.Read("position", position);
    r.Read("bias", bias);
    r.Read("maxBiasLayers", maxBiasLayers);
    // A negative maximum would also give std::clamp a range it does not allow.
    if (maxBiasLayers < 1) r.Fail("maxBiasLayers", "must be 1 or more");
}

const TrackTileSplineData& TrackTileSplineData::Shipped() {
    static const std::shared_ptr<const TrackTileSplineData> shipped = [] {
        std::shared_ptr<const TrackTileSplineData> data =
            engine::Resources::Load<TrackTileSplineData>(RESOURCE);
        // The fallback keeps the pointer from being null, and it stays for the whole run: loading
        // is not tried again.
        return data ? data : std::make_shared<const TrackTileSplineData>();
    }();
    return *shipped;
}

}  // namespace sy
