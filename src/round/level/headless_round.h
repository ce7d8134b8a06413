#pragma once
// HeadlessRound: a round played with no touches, for `switchyard --headless --level LEVEL`. It builds the
// round's scene (state stack, timer, round states, level controller on the level's world), walks the
// post-game states that have no screen to wait for, and when the score screen is reached (or the program
// quits first) hands over one JSON line: the end reason, the round time, the trains spawned, exited,
// crashed and cleared (stranded at a track end after the day), the score, the cargo delivered to each
// destination, each cargo kind's counts, the pickups collected, the wind tokens that came out, the stars
// placed, collected and lost, and the post-game states shown. A run asked to build the round's screens
// (--screens) also lists the screens shown, by name, in the order they were first shown, and the medals
// the screens show once they have settled.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "round/states/end_game_reason.h"
#include "round/states/game_state_manager.h"

namespace engine {
class Engine;
}

namespace sy {

class RoundContext;

class HeadlessRound : public engine::Behaviour {
  public:
    /// Builds the round for the level file at `levelPath` ("level_worlds/x", a ".json" ending is dropped).
    /// The runner is on the returned object; `onFinished` gets the line once.
    static HeadlessRound& Build(const std::string& levelPath,
                                std::function<void(const std::string&)> onFinished);

    /// Plays the level the command line names (--level; nothing without one) in the Game scene of `eng`,
    /// printing its line and quitting when it is over. A level that is missing or broken quits with exit
    /// code 1. The returned subscription finishes the round when the program quits first: hold it for the
    /// run.
    [[nodiscard]] static engine::Subscription PlayCommandLineLevel(engine::Engine& eng);

    /// The line as it stands now.
    std::string ResultLine() const;
    bool finished() const { return finished_; }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    /// Hands over the line now unless it was already.
    void Finish();

  private:
    void OnCargoCountUpdate();
    void OnScoreScreenEnter();
    /// Notes the round's screens that have just come up.
    void WatchScreens();
    /// A screen shown is still counting up to what it will show.
    bool ScreensSettling() const;

    engine::Ref<RoundContext> round_;  // the round it runs, given when it is built
    std::function<void(const std::string&)> onFinished_;
    engine::SubscriptionSet subscriptions_;
    std::optional<EndGameReason> endReason_;
    float roundTime_ = 0.0f;
    int spawned_ = 0;
    int exited_ = 0;
    int crashed_ = 0;
    int cleared_ = 0;
    int salvaged_ = 0;  // crashes whose wreck was salvaged and the round went on
    int windTokens_ = 0;
    int containersCollected_ = 0;
    int tunnelsLaid_ = 0;  // connections laid underground
    int splashes_ = 0;     // wreck pieces fallen into water
    std::vector<GameStateManager::GameState> postGame_;
    /// The screens are listed (the round was built with them).
    bool listScreens_ = false;
    std::vector<std::string> screensShown_;
    /// Each screen's state when last looked at, by its place in the round's list.
    std::vector<bool> screenActive_;
    /// The score screen is up; the line is handed over once the screens shown have settled.
    bool awaitingScreens_ = false;
    bool finished_ = false;
};

}  // namespace sy
