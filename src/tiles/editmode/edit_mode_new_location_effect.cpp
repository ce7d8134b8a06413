/*
 * Reads the timing fields shared by the map effects and reports negative times against the field
 * at fault; zero is accepted, and derived effects call this before reading their own fields.
 */
#include "tiles/editmode/edit_mode_new_location_effect.h"

#include "engine/assets/field_reader.h"

namespace sy {

void EditModeNewLocationEffect::Read(const engine::FieldReader& r) {
    r.Read("duration", duration);
    r.Read("startingDelay", startingDelay);
    r.Read("endingDelay", endingDelay);
    r.Read("useCustomControlledDuration", useCustomControlledDuration);
    if (duration < 0.0f) r.Fail("duration", "must not be below 0");
    if (startingDelay < 0.0f) r.Fail("startingDelay", "must not be below 0");
    if (endingDelay < 0.0f) r.Fail("endingDelay", "must not be below 0");
}

}  // namespace sy
