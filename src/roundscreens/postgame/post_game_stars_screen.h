#pragma once
// PostGameStarsScreen: the celebration of a round that collected every star: the stars spread out from one
// point over the screen, then fly together into a target, with their sounds, before the round moves on. A
// tap early in the fly-together hurries it; a tap once the stars have arrived ends the wait.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"
#include "roundscreens/scorescreen/screen_sound_cues.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

namespace sy {

class GameStateCanvas;
class LevelStats;
class PostGameCompletedStarLevelState;

class PostGameStarsScreen : public engine::Behaviour {
  public:
    PostGameStarsScreen() = default;
    PostGameStarsScreen(const PostGameStarsScreen&) = delete;

    /// The screen's object, shown only while it runs.
    engine::Ref<engine::GameObject> screenObject;
    /// The window of the screen's state, optional: it fades in as the state is entered and, once the stars
    /// are done, fades out and hands the round on to its next state. Without it the screen ends the state
    /// itself and hides at once.
    engine::Ref<GameStateCanvas> window;
    std::shared_ptr<engine::Prefab> starPrefab;
    float timeToFillBeforeSnap = 2.0f;
    float finishDelay = 2.0f;
    float maxFullIdleTime = 10.0f;
    engine::Ref<engine::Transform> starsComeFrom;
    engine::Ref<engine::Transform> starsFlyTo;
    engine::Ref<engine::Transform> starContainer;
    FloatRange spreadOutDelay{0.0f, 0.4f};
    FloatRange spreadOutDuration{0.5f, 0.8f};
    engine::EaseType spreadOutEase = engine::EaseType::BackOut;
    FloatRange collectDelay{0.0f, 0.5f};
    FloatRange collectDuration{0.4f, 0.7f};
    engine::EaseType collectEase = engine::EaseType::CubicIn;
    /// Local positions (in the container) the stars spread to, drawn in shuffled order.
    std::vector<engine::Vector3> attachPositions;
    std::vector<engine::Vector3> randomOffsets;
    std::string startSound = THREE_STAR_START_SOUND;
    std::string loopSound = THREE_STAR_LOOP_SOUND;
    std::string sparkleSound = THREE_STAR_SPARKLE_SOUND;
    std::string quickSound = THREE_STAR_QUICK_SOUND;
    std::string stopSound = THREE_STAR_STOP_SOUND;

    /// The round whose stars it shows, and the state that starts it.
    void Bind(engine::Ref<LevelStats> stats, PostGameCompletedStarLevelState& state);
    /// Runs the screen for `stars` stars without a state to end.
    void DoCollectStars(int stars);
    /// A tap on the post-game background.
    void OnBackgroundTapped();

    bool running() const { return running_; }
    bool skipped() const { return skipped_; }
    int starsMade() const { return static_cast<int>(stars_.size()); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    struct Flight {
        engine::Ref<engine::Transform> star;
        engine::Vector3 from{0.0f};
        engine::Vector3 to{0.0f};
        float delay = 0.0f;
        float duration = 0.0f;
    };
    void Begin(PostGameCompletedStarLevelState* state);
    engine::Routine StarsRoutine(int stars);
    bool Advance(std::vector<Flight>& flights, float elapsed, engine::EaseType ease) const;

    engine::Ref<LevelStats> stats_;
    engine::Ref<PostGameCompletedStarLevelState> state_;
    std::vector<engine::Ref<engine::Transform>> stars_;
    bool running_ = false;
    bool isWaitingForClick = false;
    bool skipped_ = false;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
