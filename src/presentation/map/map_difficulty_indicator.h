#pragma once
// MapDifficultyIndicator: puts a city's difficulty bubble under the chosen star of its row. The bubble is
// made once the city has at least `minimumStarsToShow` levels open, scales in when the row opens and out
// when it folds, and glides after the chosen star, quickly at first after a change and then firmly.
#include "core/display/tween_additions.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "engine/tween/tween_handle.h"
#include "worldmap/drawing/stars/star_row_difficulty.h"

namespace sy {

class MapLocationDifficultyBubble;
class MapStarIndicators;
class MapStarTouchSelector;

class MapDifficultyIndicator : public StarRowDifficulty {
  public:
    /// Puts an indicator on the row (once) and gives the row its bubble owner.
    static MapDifficultyIndicator& AddTo(MapStarIndicators& row);

    engine::Ref<MapStarIndicators> starIndicators;
    GoTweenDataScale scaleInData{0.0f, 0.25f, engine::EaseType::BackOut, engine::Vector3(1.0f)};
    GoTweenDataScale scaleOutData{0.0f, 0.15f, engine::EaseType::QuadIn, engine::Vector3(0.0f)};
    /// From the chosen star's container to the bubble, in the row's parent's space: over the chosen (and
    /// grown) star, where neither the row nor the name under it covers the words.
    engine::Vector3 offsetFromStar{0.0f, 1.8f, -0.05f};
    int minimumStarsToShow = 1;
    static constexpr int NO_LEVEL = 65535;

    void ShowDifficulty(int level, const CityLocation& city) override;
    void SelectStarLevel(int level);
    void SetFocused() override;
    void ClearFocus() override;
    /// The lerp factor per second, `seconds` after a change: from 10 at once up to 60 at 0.4 s.
    static float LerpStrength(float seconds);

    MapLocationDifficultyBubble* bubble() const;

  protected:
    void Update() override;

  private:
    /// Where the bubble stands over `star`, in the bubble's parent's space.
    engine::Vector3 TargetFor(const MapStarTouchSelector& star, const engine::Transform& bubble) const;

    engine::Ref<MapLocationDifficultyBubble> difficultyIndicator_;
    engine::Ref<MapStarTouchSelector> parentStar_;
    engine::TweenHandle activeTween_;
    int prevStarLevel_ = NO_LEVEL;
    float timeSinceSwitch_ = 0.0f;
};

}  // namespace sy
