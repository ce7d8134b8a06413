#pragma once
// HUDElements: which items the round's HUD shows, chosen once when the round's scene starts: the level's
// flags, or the crash-round set while the city's objective is about crashing, or the score set while it is
// about score (unless the level is a pickup round).
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "round/level/level_data.h"

namespace engine {
class GameObject;
}

namespace sy {

class CityLocation;

struct HUDItemUtils {
    /// Every bit of `flag` is in `flags`; NONE is always set.
    static bool IsSet(HUDElement flags, HUDElement flag) {
        return (static_cast<std::int32_t>(flag) & ~static_cast<std::int32_t>(flags)) == 0;
    }
};

class HUDElements : public engine::Behaviour {
  public:
    struct HUDItem {
        HUDElement flag = HUDElement::NONE;
        engine::Ref<engine::GameObject> element;
    };

    std::vector<HUDItem> hudlist;
    HUDElement hudForScoreObjective = HUDElement::SCORE | HUDElement::STAR_COUNT;
    HUDElement hudForCrashRounds = HUDElement::CARGO_COUNT | HUDElement::CRASH_MULTIPLIER;

    void ActivateHUDItems(HUDElement flags);
    static bool IsCrashingObjectiveActive(const CityLocation* city);
    static bool IsScoringObjectiveActive(const CityLocation* city);
    static bool IsPickupRound(const LevelData& level) {
        return HUDItemUtils::IsSet(level.HUD, HUDElement::PICKUP_COUNT);
    }
    /// The flags the round's HUD shows.
    HUDElement ChooseFlags() const;
    HUDElement activeFlags() const { return active_; }

  protected:
    void Start() override;

  private:
    HUDElement active_ = HUDElement::NONE;
};

}  // namespace sy
