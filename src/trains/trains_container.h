#pragma once
// TrainsContainer: the level's holder of its live trains. The spawner parents trains under its object; each
// train registers itself while it is alive, so train lookups (the train nearest a point, for touches and
// look-ahead) walk one short list.
#include <cstdint>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class Train;

class TrainsContainer : public engine::Behaviour {
  public:
    /// The scene's container (cached until it goes), or null.
    static TrainsContainer* instance();

    void Add(Train& train);
    void Remove(Train& train);
    /// The registered trains that still exist.
    std::vector<Train*> trains() const;

    /// The live train whose nearest carriage is closest to `position` in the ground plane (the first
    /// registered of those that tie), or null; its GetDistanceSq(position) goes to `distanceSq` (the largest
    /// float without a train) when asked for. A `likely` winner is measured first, so that fewer others
    /// need measuring; the answer is the same with or without it.
    Train* GetTrainClosestTo(const engine::Vector3& position, float* distanceSq = nullptr,
                             const Train* likely = nullptr) const;

    void OnDestroy() override;

  private:
    /// A ground circle around one train's carriages, so that the search for the closest train can pass over
    /// trains that cannot beat the best so far, and where its carriages' ground points are kept.
    struct Reach {
        double x = 0.0;
        double z = 0.0;
        double radius = -1.0;  // below 0: no carriage
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    struct Ground {
        float x;
        float z;
    };
    /// Made after the last placement and the last change of the hierarchy (a carriage destroyed).
    bool ReachesAreCurrent() const;
    float KeptDistanceSq(std::size_t i, const engine::Vector3& position) const;
    void MakeReaches() const;

    std::vector<engine::Ref<Train>> trains_;
    // One per entry of trains_, and the live carriages' placed (x, z) of them all.
    mutable std::vector<Reach> reaches_;
    mutable std::vector<Ground> grounds_;
    mutable std::uint64_t reachesEpoch_ = 0;  // 0: to be made
    mutable std::uint64_t reachesStamp_ = 0;
};

}  // namespace sy
