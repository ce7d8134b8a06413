#pragma once
// MapEffectUtils: runs one timed map step through its whole life as a resumable routine: the skip test
// (a skipped step waits for nothing), the start delay, the start, the wait (the step's duration, or each
// frame until it reports that it has finished when its duration is custom-controlled), the end and the end
// delay. Waits of 0 or less are not waited. The arguments are captured when the routine is made; the
// lists are held by reference, so a step sees later changes its caller makes to them. Nothing happens
// until the routine is started or awaited.
#include <memory>
#include <vector>

#include "engine/routine/routine.h"
#include "mapscreens/effects/timed_map_effect.h"

namespace sy {

class EditModeNewLocationEffect;

struct MapEffectUtils {
    static engine::Routine RunEffect(std::shared_ptr<LocationLevelUpEffect> effect, MapEffectContext& ctx,
                                     MapTileLocation* newLocation);
    static engine::Routine RunEffect(std::shared_ptr<NewShipmentEffect> effect, MapEffectContext& ctx,
                                     ShipmentTransitHelper* route);
    static engine::Routine RunEffect(std::shared_ptr<HurryShipmentsEffect> effect, MapEffectContext& ctx,
                                     const HurryShipmentsEffect::Routes& routes,
                                     const HurryShipmentsEffect::Factories& factories);
    static engine::Routine RunEffect(std::shared_ptr<EditModeNewLocationEffect> effect,
                                     const std::vector<MapTileLocation*>& locations);
};

}  // namespace sy
