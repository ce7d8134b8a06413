/*
 * Loads the four timing fields of a step; a step without its own Read, such as
 * ShipmentEffectExitEditMode, uses just this.
 */
#include "mapscreens/effects/timed_map_effect.h"

#include "engine/assets/field_reader.h"

namespace sy {

void TimedMapEffect::Read(const engine::FieldReader& r) {
    r.Read("duration", duration);
    r.Read("startingDelay", startingDelay);
    r.Read("endingDelay", endingDelay);
    r.Read("useCustomControlledDuration", useCustomControlledDuration);
}

}  // namespace sy
