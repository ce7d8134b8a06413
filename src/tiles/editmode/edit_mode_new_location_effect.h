#pragma once
// EditModeNewLocationEffect: one of the timed map effects that celebrate the locations the player's edits
// newly connected. Whoever runs them (the level-up presentation) skips an effect for which ShouldSkip is
// true; else it waits `startingDelay`, starts it, waits `duration` (or, with a custom-controlled duration,
// until HasEffectFinished), ends it and waits `endingDelay`.
#include <vector>

#include "engine/assets/data_asset.h"

namespace sy {

class MapTileLocation;

class EditModeNewLocationEffect : public engine::DataAsset {
  public:
    void Read(const engine::FieldReader& r) override;

    virtual void EndEffect() {}
    virtual bool HasEffectFinished() const { return true; }
    virtual bool ShouldSkip(const std::vector<MapTileLocation*>& locations) const {
        return locations.empty();
    }
    virtual void StartEffect(const std::vector<MapTileLocation*>& locations) = 0;

    float duration = 1.0f;
    float startingDelay = 0.0f;
    float endingDelay = 0.0f;
    bool useCustomControlledDuration = false;
};

}  // namespace sy
