#pragma once
// MusicEventListener: tells the music controller what to play as the game moves on: the map music once the
// map's locations have their first connections, its fade as the map zooms into a city, the new-city sting
// while the layout is edited, the round's melody
// when a round starts (kept while the player stays in one city, changed when the city changes), the
// pre-round tutorial music, the score-screen win or lose music when a round ends, the fades on scene
// loads, and the restart when music is unmuted.
#include <optional>
#include <random>
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "presentation/audio/music/music_controller.h"

namespace sy {

class LevelStats;
class RoundContext;

class MusicEventListener : public engine::Behaviour {
  public:
    GameMelody currentMelody = GameMelody::BASIC;
    /// The city of the last round started; none at first.
    std::optional<std::string> lastPlayedLocation;

    void Awake() override;
    void OnDestroy() override;

    /// Listens to `round`'s level from now on, instead of the round before (the listener outlives every
    /// round; each joins it when it is built), and unmuting in it brings the round's music back.
    void JoinRound(RoundContext& round);
    /// Hears the joined round's statistics from now on (null: none): the round's end plays the score
    /// screen's win or lose music. Handed over once the round's statistics are made.
    void JoinRoundResults(LevelStats* results);
    /// The round joined last; null before one (and once it has gone).
    RoundContext* joinedRound() const { return round_.Get(); }

    /// The melody for a round in `city`: kept for the same city, another one for a new city.
    GameMelody ChooseMelody(const std::string& city);

    // Handlers.
    void HandleMapInitialised();
    void HandleFadeIntoLocation(float fadeSeconds);
    void HandleNewLocationInNetwork(bool editing);
    void HandleLevelStartedAfterTutorial();
    void HandleStartedTutorialBeforeLevel();
    void HandleLevelCompleted(bool crashed);
    void HandlePreLoadScene(int target, int leaving);

  private:
    MusicController* Controller() const;
    engine::SubscriptionSet events_;
    /// The joined round's results.
    engine::SubscriptionSet resultsEvents_;
    engine::SubscriptionSet roundEvents_;
    engine::Ref<RoundContext> round_;
    // Its own random source: the music's choice must not move the game's random sequence.
    std::minstd_rand random_{1729u};
};

}  // namespace sy
