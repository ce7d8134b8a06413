/*
 * Reads the base spawn tuning and the token templates, and picks one template at random.
 */
#include "round/pickups/pickup_spawn_data.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/random.h"

namespace sy {

SY_REGISTER_DATA_ASSET(PickupSpawnData);

void PickupSpawnData::Read(const engine::FieldReader& r) {
    RandomSpawnData::Read(r);
    r.Read("tokenTypes", tokenTypes);
}

std::string PickupSpawnData::RandomToken() const {
    if (tokenTypes.empty()) return {};
    // Range must leave out its upper bound: 3 entries give 0 to 2.
    const int i = engine::Random::Range(0, static_cast<int>(tokenTypes.size()));
    return tokenTypes[static_cast<std::size_t>(i)];
}

}  // namespace sy
