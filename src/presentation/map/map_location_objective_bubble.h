#pragma once
// MapLocationObjectiveBubble: the round bubble that floats over a city for one of its current or coming
// objectives. It shows who gives the objective (the giver's face: a disc in the home city's colour, a
// sleepy one for an objective not yet opened), blinks until the objective has been seen, counts down to a
// coming objective, points from the screen's edge to a city off screen, gives way to a more important
// bubble lying in about the same direction, and takes the player to the city when tapped.
//
// A custom series may give its coming objectives a bubble of their own: an object template whose root
// carries this component with its look ("size", "rimColor", "ribbonColor": a ribbon ring inside the rim
// and a bold countdown, "giftCycleTime": above 0 the face takes turns with a wrapped gift at that rhythm,
// "imageSwitchSpeed", "alternateOffset").
//
// A bubble knows its objective by id (the objective system keeps the objectives), or holds the coming
// objective itself, which the system hands out as a copy of its own.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/date_utils_date_time.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/bubbles/world_space_circle_follow.h"

namespace engine {
class FieldReader;
class Prefab;
class Transform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {

namespace objectives {
class CityObjective;
}

class MapLocationObjectiveBubble : public engine::Behaviour {
  public:
    enum class Priority { LOW = -1, NORMAL = 0, HIGH = 1 };
    /// Directions whose cosine exceeds this count as the same direction from the camera's target.
    static constexpr float SAME_DIRECTION = 0.75f;

    MapLocationObjectiveBubble() = default;
    MapLocationObjectiveBubble(const MapLocationObjectiveBubble&) = delete;
    MapLocationObjectiveBubble& operator=(const MapLocationObjectiveBubble&) = delete;

    /// A bubble on a canvas (`canvas`), following `target` (a city's object) with the map camera.
    static MapLocationObjectiveBubble& Create(engine::Transform& canvas, engine::Transform& target);
    /// A copy of a bubble template on `canvas`, following `target`; null (logged) when the template holds
    /// no bubble.
    static MapLocationObjectiveBubble* CreateFromTemplate(const engine::Prefab& prefab,
                                                          engine::Transform& canvas,
                                                          engine::Transform& target);
    void Read(const engine::FieldReader& r);

    /// The look the parts are built with.
    float size = 84.0f;
    engine::Color rimColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::optional<engine::Color> ribbonColor;
    float giftCycleTime = 0.0f;

    engine::Ref<WorldSpaceCircleFollow> follower;
    engine::Ref<engine::ui::Image> objectiveImage;
    engine::Ref<engine::ui::Button> objectiveButton;
    float imageSwitchSpeed = 0.5f;
    engine::Ref<engine::ui::Image> arrowImage;
    engine::Color arrowHighlightColor{1.0f, 0.82f, 0.2f, 1.0f};
    /// The face's mark, drawn over the disc ("!" for an open objective, "z" for a sleepy one).
    engine::Ref<engine::ui::Text> faceMark;
    engine::Ref<engine::ui::Text> timelabel;
    bool hideArrowWhenOnScreen = true;
    engine::Vector3 alternateOffset{0.0f, 0.0f, 1.5f};
    Priority priority = Priority::NORMAL;
    bool hasSeenObjective = false;
    float imageSwitchTime = 0.0f;
    DateTime countDownToUTC;
    bool isCountingDown = false;

    /// Every bubble alive, in the order they started.
    static std::vector<engine::Ref<MapLocationObjectiveBubble>>& activeBubbles();
    /// Taps are ignored while this says so; unset, while an in-game purchase is being processed.
    std::function<bool()> ignoreClicks;
    /// Where a tap takes the player: the objective's home location (set by the displays that made the
    /// bubble, through their map); unset, a tap goes nowhere.
    std::function<void(const objectives::CityObjective&)> goToObjectiveLocation;

    void UpdateObjectiveDetails(objectives::CityObjective& objective);
    /// Keeps the coming objective the system handed out, and shows it.
    void UpdateObjectiveDetails(std::shared_ptr<objectives::CityObjective> objective);
    objectives::CityObjective* assignedObjective() const;
    void SetCountDown(DateTime end);
    void UpdateTimer();
    void SetNewObjectiveFlag(bool isNew) { hasSeenObjective = !isNew; }
    void UseAlternateOffset();
    WorldSpaceCircleFollow* CircleFollower() const { return follower.Get(); }
    bool CheckIfThisBubbleTargetIsClosestToTheCamera() const;
    void HandleOnClick();
    bool showingHighlight() const { return highlighted_; }

    /// The point the map camera looks at, on the ground.
    static engine::Vector3 CameraLookAt();

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    /// The follower, pointer, disc, face, countdown (and gift) on this object, following `target`.
    void BuildParts(engine::Transform& target);
    engine::GameObject& BuildGift(engine::Transform& rim);
    engine::Vector3 TargetPosition() const;
    bool IsTargetOnScreen() const;
    void ShowFace(bool highlighted);

    int objectiveId_ = -1;
    std::shared_ptr<objectives::CityObjective> keep_;
    engine::Color faceColour_{1.0f, 1.0f, 1.0f, 1.0f};
    /// The countdown's own ink, worn when the objective brings none.
    engine::Color defaultTimeColour_{1.0f, 1.0f, 1.0f, 1.0f};
    bool highlighted_ = false;
    bool sleepy_ = false;
    /// The objective system was told of this countdown's end (once per end).
    bool expiryReported_ = false;
    bool joined_ = false;
    engine::Subscription seen_;
    engine::Subscription click_;
};

}  // namespace sy
