#pragma once
// PickupSpawnData: when a level's tokens appear (the random spawner's tuning) and which token templates
// they are made from ("type": "PickupSpawnData"; tokenTypes: resource paths of token templates).
#include <string>
#include <vector>

#include "round/spawning/random_spawn_data.h"

namespace sy {

class PickupSpawnData : public RandomSpawnData {
  public:
    std::vector<std::string> tokenTypes;

    void Read(const engine::FieldReader& r) override;
    /// A uniformly random entry; empty when there is none.
    std::string RandomToken() const;
};

}  // namespace sy
