#pragma once
// NotificationCircle: the badge on a button that counts what waits behind it. The owner sums up the
// content in a hash; the hash last viewed is kept in the save under the badge's key. Unseen content shows
// in the active colour and pops once; seen content stays in the inactive colour; a count of zero hides
// the badge. The colours follow the theme and the time of day.
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/math/animation_curve.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "ui/themes/themed_colour.h"

namespace sy {

class NotificationCircle : public engine::Behaviour {
  public:
    enum class State { HIDDEN = 0, ACTIVE = 1, INACTIVE = 2, UNKNOWN = 3 };
    static constexpr const char* DEFAULT_SAVE_KEY = "Set me to something unique";

    engine::Ref<engine::ui::Text> number;
    engine::Ref<engine::ui::Image> innerCircle;
    engine::Color activeColor{1, 0, 0, 1};
    engine::Color inactiveColor{0.5f, 0.5f, 0.5f, 1};
    ThemedColour _activeColor, _inactiveColor;
    std::string saveKey = DEFAULT_SAVE_KEY;
    engine::Vector3 defaultScale{1.0f};
    engine::AnimationCurve scalePopCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
    float popDuration = 0.5f;

    /// A badge on the top-right corner of `owner` (a button): a disc `diameter` across, `inset` from the
    /// corner, with the count in white on it; its last viewed hash is kept under `key`. It shows once the
    /// owner gives it a count.
    static NotificationCircle& CreateOnCorner(engine::Transform& owner, std::string key,
                                              float diameter = 30.0f, engine::Vector2 inset = {-6.0f, -6.0f});

    /// Raised on every pop (where the pop sound is played).
    static engine::Event<>& OnPop();

    void ShowValue(int count);
    void UpdateHash(int hash);
    void MarkViewed(int hash);
    void SetState(State s);
    void ForceSetState(State s);
    bool IsActivated() const;
    State DetermineState() const;

    State currentState() const { return currentState_; }
    int currentCount() const { return currentCount_; }
    int lastViewedObjectiveHash() const;
    void setLastViewedObjectiveHash(int hash);

    void Start() override;
    void OnDestroy() override;
    void Read(const engine::FieldReader& r);

  private:
    void Pop();
    engine::Routine PopRoutine();
    engine::GameObject& Badge() const;

    int currentHash_ = 0;
    int currentCount_ = 0;
    State currentState_ = State::UNKNOWN;
    engine::RoutineHandle pop_;
    engine::Subscription dayNight_;
};

}  // namespace sy
