/*
 * Walks a save's factories and objective slots, changing bad records in place and logging each
 * change before the old value is lost.
 */
#include "playerdata/save/map_records_repair.h"

#include <algorithm>

#include "engine/log/log.h"
#include "playerdata/save/player_data_store.h"

namespace sy {

void RepairMapRecords(PlayerDataStore& save) {
    for (auto& [name, factory] : save.factoryProgress) {
        for (std::size_t i = 0; i < factory.collectableCargo.cargoList.size(); ++i) {
            CargoUnits& units = factory.collectableCargo.cargoList[i];
            // Zero is left alone; -3 becomes 0.
            if (units.num >= 0) continue;
            engine::Log::Warning(
                "The save's factoryProgress.{0}.cargo.cargoList[{1}].num was {2}; repaired to 0", name, i,
                units.num);
            units.num = 0;
        }
    }
    std::vector<LocationObjective>& slots = save.objSaveData.objectives;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // `j` moves on only when nothing was erased, because erasing shifts the next slot into
        // position j. Three slots for one location thus shrink to one.
        for (std::size_t j = i + 1; j < slots.size();) {
            if (!(slots[j].coord == slots[i].coord)) {
                ++j;
                continue;
            }
            engine::Log::Warning(
                "The save's objSaveData.objectives[{0}] is a second slot for the location at [{1},{2}]; "
                "dropped",
                j, slots[j].coord.c, slots[j].coord.r);
            // The attempted mark must be carried over before the erase, which destroys slot j;
            // slot i lies before it and stays valid.
            slots[i].hasBeenAttempted = slots[i].hasBeenAttempted || slots[j].hasBeenAttempted;
            slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(j));
        }
    }
}

}  // namespace sy
