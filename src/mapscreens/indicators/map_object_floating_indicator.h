#pragma once
// MapObjectFloatingIndicator: a small screen bubble that follows one map location (through its
// WorldSpaceCircleFollow) to draw the player's eye to it: a city an edit cut off, the next factory to
// visit, a factory whose keys an edit changes. A tap brings the location into view. Of several bubbles
// pointing off screen in nearly one direction only the one nearest the camera's look-at point shows,
// marked as standing for several. Its controller makes and removes the bubbles for a set of locations;
// a removed bubble shrinks away over DEATH_SECONDS and is then destroyed.
#include <functional>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {

class MapObjectFloatingIndicatorController;
class MapTileLocation;
class WorldSpaceCircleFollow;

class MapObjectFloatingIndicator : public engine::Behaviour {
  public:
    static constexpr float DEATH_SECONDS = 0.3f;
    /// Cosine above which two off-screen targets count as lying in the same direction.
    static constexpr float SAME_DIRECTION = 0.85f;
    /// The central viewport area inside which a target is "centred" (its bubble cannot be tapped).
    static constexpr float CENTRE_MIN = 0.2f;
    static constexpr float CENTRE_MAX = 0.8f;

    engine::Ref<engine::ui::Text> abbreviatedName;
    engine::Ref<WorldSpaceCircleFollow> follower;
    engine::Ref<engine::ui::Button> button;
    bool checkTargetOnScreen = true;
    engine::TweenHandle deathScaleTween;

    bool isInteractable() const { return interactable_; }
    bool showingMultiple() const { return showingMultiple_; }
    void SetShowingMultiple(bool value);
    MapTileLocation* location() const { return location_.Get(); }
    MapObjectFloatingIndicatorController* controller() const { return controller_.Get(); }

    bool IsDying() const { return deathScaleTween.IsAlive(); }
    bool IsValid() const { return location() != nullptr && !IsDying(); }

    virtual void OnMultiShowChanged() {}
    virtual void MakeInteractable(bool interactable);
    /// The per-frame update: interactivity by the target's place on screen, shown when it wins.
    virtual void UpdateIndicator();
    virtual void HandleOnClickIndicator();
    virtual void FollowCity(MapTileLocation& location, MapObjectFloatingIndicatorController& controller);
    virtual bool IsBubbleBetterThanTheRest(
        const std::vector<engine::Ref<MapObjectFloatingIndicator>>& bubbles);

    void ZoomToAndCenterLocation();
    void HideAndDestroy();

  protected:
    void Update() override { UpdateIndicator(); }
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Ref<MapTileLocation> location_;
    engine::Ref<MapObjectFloatingIndicatorController> controller_;
    bool interactable_ = true;
    bool showingMultiple_ = false;
    engine::Subscription click_;
};

class MapObjectFloatingIndicatorController : public engine::Behaviour {
  public:
    /// Makes one bubble under the given parent (the bubble template of the scene).
    using Builder = std::function<MapObjectFloatingIndicator&(engine::Transform& parent)>;

    Builder indicatorPrefab;
    /// Where new bubbles go (a screen canvas); the controller's own object when unset.
    engine::Ref<engine::Transform> indicatorParent;
    /// The point the map camera looks at (the panning rig's pivot); the world origin when unset.
    engine::Ref<engine::Transform> lookAtTarget;

    const std::vector<engine::Ref<MapObjectFloatingIndicator>>& ActiveIndicators() const {
        return activeIndicators_;
    }
    /// Keeps the bubbles of the locations in `locations`, removes the others, and makes bubbles for the
    /// locations left; the list is changed (the locations that already had a bubble are taken out).
    void UpdateIndicators(std::vector<MapTileLocation*>& locations);
    void ClearAllIndicators();
    engine::Vector3 LookAtPoint() const;

  protected:
    void Start() override;
    void OnDestroy() override;
    /// The plain controller clears its bubbles on every change of the map's state stack.
    virtual bool ClearsOnStateChange() const { return true; }

    std::vector<engine::Ref<MapObjectFloatingIndicator>> activeIndicators_;

  private:
    engine::Subscription stateChanged_;
};

}  // namespace sy
