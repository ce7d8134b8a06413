#pragma once
// GlobalGameSettings: the game's one settings asset (data/settings/GlobalGameSettings.json), loaded once:
// touch and connection-drawing distances and weights, colours and shared templates. Without a loadable
// asset every reader gets the defaults below (the load failure is logged once).
#include <string>
#include <type_traits>

#include "core/singletons/singleton_scriptable_object.h"
#include "engine/math/animation_curve.h"
#include "engine/math/types.h"
#include "engine/physics/layer_mask.h"

namespace sy {

class GlobalGameSettings : public SingletonScriptableObject<GlobalGameSettings> {
  public:
    static constexpr const char* kResourceName = "settings/GlobalGameSettings";

    /// The locomotive's scale while touched and after release.
    struct LocoScaleData {
        engine::AnimationCurve scaleOnTouch;
        engine::AnimationCurve scaleOnRelease;
    };

    static constexpr float maxHeightDifferenceForTracks = 35.0f;
    static constexpr float minShortcutForSameTrackConnx = 5.0f;
    static constexpr float minTrainTouchDistance = 80.0f;
    static constexpr float minTrainTouchDistanceSq = 6400.0f;
    /// Weight of a track whose exit matches the train's destination.
    static constexpr float connxDestinationWeight = 0.35f;
    /// Weight of the train's current track.
    static constexpr float connxStickyTrackWeight = 0.83f;
    static constexpr int StartingFactoryStackHeight = 50;
    static constexpr int StackIncreaseWithTileValue = 10;
    static constexpr float minSafeMarginTop = 33.0f;
    static constexpr float minSafeMarginLeft = 33.0f;
    static constexpr float minSafeMarginBottom = 33.0f;
    static constexpr float minSafeMarginRight = 33.0f;

    void Read(const engine::FieldReader& r) override;

    // Authored fields.
    /// A held drag continues its connection after moving this far.
    float minDistanceForContinueConnectionAfterHold = 120.0f;
    float minDistanceForConsideredAtConnectionEnd = 45.0f;
    float _carriageTouchScaling = 0.6f;
    float carriageTouchDebugTime = 0.5f;
    engine::Color gizmoColor{1.0f, 0.0f, 0.0f, 0.34f};
    /// Layers a touch ray tests for trains.
    engine::LayerMask inputLayerForTrains;
    engine::Color uiNightShade{0.1f, 0.1f, 0.2f, 1.0f};
    // Shared assets, by resource path.
    std::string trackHighlightMaterial;
    std::string trackHighlightPrefab;
    std::string trackColourData;
    std::string defaultTrackConnectionPrefab;
    std::string defaultStarTimeData;
    /// Real-time weather period.
    int weatherChangesEveryMinutes = 15;
    /// Real-time day cycle.
    float daysPerFullDay = 4.0f;
    LocoScaleData locoScaleData;

    /// The loaded settings, or the defaults when the asset cannot be loaded.
    static const GlobalGameSettings& Settings();

    static float minDistanceForContinueConnectionAfterHoldSq();
    static float carriageTouchScaling() { return Settings()._carriageTouchScaling; }
    /// The factory stack height for a tile value: 50 + 10 x value.
    static int GetCargoForHeight(int tileValue) {
        return StartingFactoryStackHeight + tileValue * StackIncreaseWithTileValue;
    }
    template <typename TileValue>
    requires std::is_enum_v<TileValue>
    static int GetCargoForHeight(TileValue value) { return GetCargoForHeight(static_cast<int>(value)); }
    /// The destination weight for a destination track, else the sticky weight for the current one, else 1.
    static float CalculateConnectionWeight(bool isDestination, bool isCurrent);
};

}  // namespace sy
