#pragma once
// TimedMapEffect: one step of a scripted world-map sequence, authored as a data asset: a start delay, a
// duration (or, with a custom-controlled duration, "until the step says it has finished") and an end delay.
// The families below add the skip test and the start for the kind of thing they work on; MapEffectUtils
// runs a step through its whole life. A step keeps the state of its one running instance in its own fields,
// so the same asset is never run twice at once.
//
// Authored fields: "duration", "startingDelay", "endingDelay" (seconds), "useCustomControlledDuration".
#include <vector>

#include "engine/assets/data_asset.h"

namespace sy {

class MapLocationFactory;
class MapTileLocation;
class ShipmentTransitHelper;
struct MapEffectContext;

class TimedMapEffect : public engine::DataAsset {
  public:
    void Read(const engine::FieldReader& r) override;

    virtual void EndEffect() = 0;
    virtual bool HasEffectFinished() = 0;

    float Duration() const { return duration; }
    float StartDelay() const { return startingDelay; }
    float EndDelay() const { return endingDelay; }
    bool UsingCustomControlledDuration() const { return useCustomControlledDuration; }

    float duration = 0.0f;
    float startingDelay = 0.0f;
    float endingDelay = 0.0f;
    bool useCustomControlledDuration = false;
};

/// Steps that work on one location that levels up.
class LocationLevelUpEffect : public TimedMapEffect {
  public:
    void EndEffect() override {}
    virtual bool ShouldSkip(MapEffectContext& ctx, MapTileLocation* newLocation) = 0;
    virtual void StartEffect(MapEffectContext& ctx, MapTileLocation* newLocation) = 0;
};

/// Steps that work on one newly created automatic shipment route.
class NewShipmentEffect : public TimedMapEffect {
  public:
    virtual bool ShouldSkip(MapEffectContext& ctx, ShipmentTransitHelper* route) = 0;
    virtual void StartEffect(MapEffectContext& ctx, ShipmentTransitHelper* route) = 0;
};

/// Steps that work on all new routes of a sequence and the factories they serve.
class HurryShipmentsEffect : public TimedMapEffect {
  public:
    using Routes = std::vector<ShipmentTransitHelper*>;
    using Factories = std::vector<MapLocationFactory*>;
    virtual bool ShouldSkip(MapEffectContext& ctx, const Routes& routes, const Factories& factories) = 0;
    virtual void StartEffect(MapEffectContext& ctx, const Routes& routes, const Factories& factories) = 0;
};

}  // namespace sy
