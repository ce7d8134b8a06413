#pragma once
// GameRewardStarMedalPercentDisplay: the percentage on a star medal. It counts the round's share of stars
// up (with a tick sound per step), alternates it with the star count ("7/9") while the medal is open, and
// shows a tick in place of the labels once the medal is won.
#include <memory>
#include <string>

#include "core/display/fluid_number_display.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "roundscreens/scorescreen/screen_sound_cues.h"

namespace engine {
struct Sprite;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace sy {

class CyclingLabels;

class GameRewardStarMedalPercentDisplay : public engine::Behaviour {
  public:
    enum class State { HIDDEN = 0, ALTERNATING = 1, SHOWING_PERCENT = 2 };

    engine::Ref<engine::ui::Text> percentLabel;
    engine::Ref<engine::ui::Text> starCountLabel;
    engine::Ref<CyclingLabels> labelCycle;
    /// Seconds of a full count at speed 1.
    float tickTime = 1.0f;
    std::shared_ptr<engine::Sprite> medalUnlockedSprite;
    /// The status picture, shown while the labels are hidden.
    engine::Ref<engine::ui::Image> lockedStatusImage;
    /// The sound group of one step of the count.
    std::string tickSound = STAR_TICK_SOUND;
    /// Over the medal's ring, the part of it not yet won: shown for the medal of the level just played,
    /// so its ring is as full as the share its label gives.
    engine::Ref<engine::ui::Image> unwonArc;
    bool showsRoundProgress = false;

    int starsPercent = 0;
    int starsCollected = 0;
    int starsTotal = 0;
    State currentState = State::HIDDEN;
    FluidNumberDisplay percentageDisplay;

    void SetPercentOnly(int percent);
    void SetValues(int collected, int total);
    void SetState(State state);
    void ShowTick();
    void StartPercentAt0();
    /// Advances the count by dt / tickTime; true while it moved (and ticked), false once at its target.
    bool TickUpPercentText(float dt);
    bool IsAtMaxPercent() const { return percentageDisplay.target() >= 100; }
    bool hasOnlyPercent() const { return starsTotal == 0; }

  private:
    void ShowLabels(bool show);
    void SetStatusSprite(std::shared_ptr<engine::Sprite> sprite);
    void WritePercent(int percent);
    void WriteCount(int collected, int total);

    std::shared_ptr<engine::Sprite> statusSprite_;
    bool hasStatusSprite_ = false;
};

}  // namespace sy
