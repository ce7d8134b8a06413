#pragma once
// MapStarTouchSelector: one star of a city's row. Its container holds the large star shown while the row
// is open (the city focused); the small gold star inside shows an earned level. A tap on an open star
// chooses its level as the difficulty of the city's next round (through the row); a press first marks the
// tap. A star of a completed level with an unclaimed reward shows the reward and hands it out when asked.
#include <functional>
#include <memory>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/events/event_handlers.h"

namespace engine {
class GameObject;
class Mesh;
class Transform;
}  // namespace engine

namespace sy {

class CityLocation;
class MapStarIndicators;

class MapStarTouchSelector : public engine::Behaviour,
                             public engine::ui::IPointerClickHandler,
                             public engine::ui::IPointerDownHandler {
  public:
    enum class State { Complete = 0, Playable = 1, Locked = 2 };

    engine::Ref<MapStarIndicators> parent;
    /// The star's level, from 0.
    int index = 0;
    engine::Ref<engine::Transform> container;
    /// The small earned star.
    engine::Ref<engine::GameObject> star;
    /// Where a shown reward stands (a coin or a reward box).
    engine::Ref<engine::Transform> rewardAttach;
    std::shared_ptr<const engine::Mesh> disabledMesh;
    float delayToShowFillWhenClaimReward = 1.0f;
    float delayToClaimRewardBox = 0.5f;

    /// Builds the star's parts under this object (once).
    void Build(std::shared_ptr<const engine::Mesh> emptyMesh, std::shared_ptr<const engine::Mesh> earnedMesh);
    void SetLocation(State state);
    void SetFocused(bool focused);
    void SetSelected(bool selected);
    void SetVisibleOnMap(bool visible);
    void SetStarMesh(std::shared_ptr<const engine::Mesh> mesh);
    /// Moves the star and scales its container (× its first scale) and itself, over `duration`.
    void MoveAndScale(engine::EaseType easing, engine::Vector3 position, float containerScale,
                      engine::Vector3 scale, float duration);
    /// Shows the reward object (made by the reward's owner) on the star until it is claimed.
    void ShowLockedReward(engine::GameObject& rewardObject);
    bool IsShowingReward() const { return reward_.IsAlive(); }
    /// Claims the shown reward: after `delayToClaimRewardBox` the claim runs and `finished` hears whether
    /// it took the reward; after `delayToShowFillWhenClaimReward` the earned star shows.
    void ClaimReward(std::function<bool()> claim, std::function<void(bool)> finished);
    void UpdateState();

    State UnlockState() const { return state_; }
    bool IsComplete() const { return state_ == State::Complete; }
    bool IsUnlocked() const { return state_ != State::Locked; }
    bool IsFocused() const { return focused_; }
    bool IsSelected() const { return selected_; }
    bool IsVisible() const { return IsComplete(); }
    engine::Vector3 originalScale{1.0f};

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    bool isClickCandidate() const { return pressed_; }

  protected:
    void Update() override;

  private:
    void StopPendingSteps();

    State state_ = State::Locked;
    bool focused_ = false;
    bool selected_ = false;
    bool visibleOnMap_ = true;
    bool pressed_ = false;
    std::shared_ptr<const engine::Mesh> mesh_;
    engine::Ref<engine::GameObject> reward_;
    engine::TweenHandle scaleTween1_, scaleTween2_;
    // Pending claim steps: seconds left (below 0: none).
    float claimIn_ = -1.0f;
    float fillIn_ = -1.0f;
    std::function<bool()> claim_;
    std::function<void(bool)> finished_;
};

}  // namespace sy
