#pragma once
// GameRewardTutorials: the score screen's tutorials, on the Game scene's "ScoreScreen" object. While
// `blockPlayButtonCondition` holds, a container waiting in the XP bar keeps the player from playing again
// and a round without every star queues the reminder of the coins still missing for the next container
// (`repeatTutorialUntilFirstTileSingular` when exactly one is missing, `...Plural` otherwise); else the
// first round with every star on a city's first level queues `tutorialForFirstTime100pcStars` while
// `block100PCStarsTuteCondition` holds. A queued tutorial waits for the next frame, then for 0.2 s more.
//
// Fields: "blockPlayButtonCondition", "block100PCStarsTuteCondition" (flag conditions),
// "repeatTutorialUntilFirstTileSingular", "repeatTutorialUntilFirstTilePlural",
// "tutorialForFirstTime100pcStars" (tutorial resource paths, optional).
#include <memory>
#include <string>

#include "engine/routine/routine.h"
#include "playerdata/records/tutorial_flag_condition.h"
#include "roundscreens/scorescreen/score_screen_tutorials.h"

namespace engine {
class FieldReader;
}

namespace sy {

class TutorialData;

class GameRewardTutorials : public ScoreScreenTutorials {
  public:
    static constexpr float QUEUE_DELAY = 0.2f;

    TutorialFlagCondition blockPlayButtonCondition;
    std::string repeatTutorialUntilFirstTileSingular;
    std::string repeatTutorialUntilFirstTilePlural;
    TutorialFlagCondition block100PCStarsTuteCondition;
    std::string tutorialForFirstTime100pcStars;

    GameRewardTutorials() = default;
    GameRewardTutorials(const GameRewardTutorials& other)
        : ScoreScreenTutorials(other),
          blockPlayButtonCondition(other.blockPlayButtonCondition),
          repeatTutorialUntilFirstTileSingular(other.repeatTutorialUntilFirstTileSingular),
          repeatTutorialUntilFirstTilePlural(other.repeatTutorialUntilFirstTilePlural),
          block100PCStarsTuteCondition(other.block100PCStarsTuteCondition),
          tutorialForFirstTime100pcStars(other.tutorialForFirstTime100pcStars) {}

    void Read(const engine::FieldReader& r);

    bool PlayButtonBlocked() const override { return blockPlayButtonCondition.CheckCondition(); }
    bool QueueRepeatTutorial(bool singular) override;
    bool FirstAllStarsTutorialWaiting() const override;
    void QueueFirstAllStarsTutorial() override;
    engine::Subscription OnFirstAllStarsTutorialSucceeded(std::function<void()> succeeded) override;

  private:
    /// Queues `path` from the next frame on; false when it names no tutorial.
    bool QueueNextFrame(const std::string& path);
    engine::Routine QueueAfterThisFrame(std::shared_ptr<TutorialData> tutorial);
};

}  // namespace sy
