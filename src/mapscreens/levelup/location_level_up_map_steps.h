#pragma once
// The level-up steps that show what a newly connected location brings to the map:
// - LocationLevelUpCloudReveal: recomputes the fog of war, revealing what the location sees.
// - LocationLevelUpExitEditMode: leaves the edit mode (skipped outside it).
// - LocationLevelUpHighlightPath: runs the path particles along the best path that joined the location
//   to one of its direct neighbours; finished when the particles have run it.
// - LocationLevelUpPlayLevelUpAnimation: a city's level-up sound, or a factory's port sounds (a first
//   sound, then a secondary one started and stopped at set times, on the long-lived runner); then the
//   location's tile takes its connected look.
// - LocationLevelUpPlayLevelUpParticles: the fireworks over the location.
// - LocationLevelUpShowLocationLabel: the location's label appears, with a sound.
// - LocationLevelUpUnlockCargo: waits at least one real second, then until the cargo-unlocked screen's
//   state ("cargoUnlockedState") is no longer active.
#include <functional>
#include <string>

#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "mapscreens/effects/timed_map_effect.h"

namespace sy {

class PlayParticlesOnBuildMapPath;

class LocationLevelUpCloudReveal : public LocationLevelUpEffect {
  public:
    bool HasEffectFinished() override { return true; }
    bool ShouldSkip(MapEffectContext&, MapTileLocation*) override { return false; }
    void StartEffect(MapEffectContext& ctx, MapTileLocation* newLocation) override;
    static void InstantlyRevealLocation(MapEffectContext& ctx, MapTileLocation* location);
};

class LocationLevelUpExitEditMode : public LocationLevelUpEffect {
  public:
    bool HasEffectFinished() override { return true; }
    bool ShouldSkip(MapEffectContext& ctx, MapTileLocation*) override;
    void StartEffect(MapEffectContext& ctx, MapTileLocation*) override;
};

class LocationLevelUpHighlightPath : public LocationLevelUpEffect {
  public:
    bool HasEffectFinished() override;
    bool ShouldSkip(MapEffectContext&, MapTileLocation*) override { return false; }
    void StartEffect(MapEffectContext& ctx, MapTileLocation* newLocation) override;

    engine::Ref<PlayParticlesOnBuildMapPath> pathParticles;
};

class LocationLevelUpPlayLevelUpAnimation : public LocationLevelUpEffect {
  public:
    void Read(const engine::FieldReader& r) override;
    bool HasEffectFinished() override { return true; }
    bool ShouldSkip(MapEffectContext&, MapTileLocation*) override { return false; }
    void StartEffect(MapEffectContext& ctx, MapTileLocation* newLocation) override;

    std::string sfxOnCityAnimation;
    std::string sfxOnPortAnimation;
    float sfxOnPortAnimationSecondaryStartTime = 0.0f;
    std::string sfxOnPortAnimationSecondaryStart;
    float sfxOnPortAnimationSecondaryStopTime = 0.0f;
    std::string sfxOnPortAnimationSecondaryStop;

  private:
    engine::Routine PortSounds(MapEffectContext ctx);
};

class LocationLevelUpPlayLevelUpParticles : public LocationLevelUpEffect {
  public:
    bool HasEffectFinished() override { return true; }
    bool ShouldSkip(MapEffectContext&, MapTileLocation*) override { return false; }
    void StartEffect(MapEffectContext& ctx, MapTileLocation* newLocation) override;
};

class LocationLevelUpShowLocationLabel : public LocationLevelUpEffect {
  public:
    void Read(const engine::FieldReader& r) override;
    bool HasEffectFinished() override { return true; }
    bool ShouldSkip(MapEffectContext&, MapTileLocation*) override { return false; }
    void StartEffect(MapEffectContext& ctx, MapTileLocation* newLocation) override;

    std::string showLabelSfx;
};

class LocationLevelUpUnlockCargo : public LocationLevelUpEffect {
  public:
    static constexpr float UNLOCK_CARGO_TIME_MIN = 1.0f;

    void Read(const engine::FieldReader& r) override;
    bool HasEffectFinished() override;
    bool ShouldSkip(MapEffectContext&, MapTileLocation*) override { return false; }
    void StartEffect(MapEffectContext& ctx, MapTileLocation*) override;

    std::string cargoUnlockedState;
    double startedTime = 0.0;

  private:
    std::function<bool(const std::string&)> stateIsActive_;
};

}  // namespace sy
