/*
 * Reads the trader's layout options, each passed through InRange.
 */
#include "tiles/trader/tile_trader_template.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TileTraderTemplate);

namespace {

template <typename T>
T InRange(const engine::FieldReader& r, const char* field, T fallback, T lo, T hi) {
    const T value = r.Get<T>(field, fallback);
    // Both ends are allowed: with slots limited to 1..8, a value of 8 passes untouched, while 12
    // is logged and becomes 8.
    if (value >= lo && value <= hi) return value;
    const T used = std::clamp(value, lo, hi);
    engine::Log::Error("{0}: field '{1}' is {2}, outside {3}..{4}; {5} is used", r.file(), field, value, lo,
                       hi, used);
    return used;
}

}  // namespace

void TileTraderTemplate::Read(const engine::FieldReader& r) {
    // A freshly built Options supplies the fallbacks, so the builder remains the one place that
    // sets the defaults.
    const TileTraderBuilder::Options defaults;
    options.slots = InRange(r, "slots", defaults.slots, 1, 8);
    options.wheelPositions = InRange(r, "wheelPositions", defaults.wheelPositions, 5, 24);
    options.wheelRadius = InRange(r, "wheelRadius", defaults.wheelRadius, 2.0f, 8.0f);
}

}  // namespace sy
