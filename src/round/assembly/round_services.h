#pragma once
// What the round asks of its neighbouring subsystems, each through one small interface that the
// neighbour implements and that the part bringing it installs on the round's context (or that is handed to
// the call that needs it). Without one the round carries on as the comment of each call says.
#include <string>
#include <vector>

namespace sy {

/// The round's input manager (touch routing), installed on the round's context.
class RoundInput {
  public:
    virtual ~RoundInput() = default;
    virtual void SetInputEnabled(bool enabled) = 0;
    /// Drops the touches in progress.
    virtual void CancelInput() = 0;
};

/// Sound effects of the round, set on the round's context by the sound subsystem.
class RoundSounds {
  public:
    virtual ~RoundSounds() = default;
    virtual void PauseAllSoundEffects() = 0;
    virtual void ResumeAllSoundEffects() = 0;
};

/// The round's crash allowance, set on the round's context.
class RoundCrashLives {
  public:
    virtual ~RoundCrashLives() = default;
    /// Without a registered allowance: false.
    virtual bool HasExceededAllowedCrashes() const = 0;
};

/// The objective system, as a round sees it, installed on the round's context.
class RoundObjectives {
  public:
    virtual ~RoundObjectives() = default;
    /// No new objectives open while the round runs.
    virtual void PreventOpeningNewObjectives() = 0;
};

/// The screens behind the optional post-game states, installed on the round's context. Without them those
/// states are skipped.
class RoundPostGameScreens {
  public:
    virtual ~RoundPostGameScreens() = default;
    /// The location objective panel will show a finished objective after the round.
    virtual bool WillShowFinishedObjective() const = 0;
    /// The round won all its stars and the completed star level should be shown.
    virtual bool ShouldShowCompletedStarLevel() const = 0;
};

/// The in-round boosts, installed on the round's context.
class RoundBoosts {
  public:
    virtual ~RoundBoosts() = default;
    /// Ends every active boost at once.
    virtual void ForceEndAllBoosts() = 0;
};

/// The world map's cities, as a level's day length needs them, installed on the round's context. Without it
/// no city counts as connected.
class RoundWorldMap {
  public:
    virtual ~RoundWorldMap() = default;
    virtual int CountConnectedCities() const = 0;
};

/// The player's local high-score tables, by leaderboard id, installed on the round's context. Without them a
/// level has no scores.
class RoundHighScores {
  public:
    virtual ~RoundHighScores() = default;
    virtual int GetHighScore(int leaderboard) const = 0;
    /// The local table takes the server's score.
    virtual void SetHighscoreFromServer(int leaderboard, int score) = 0;
    virtual std::vector<int> GetLocalScoreList(int leaderboard) const = 0;
};

/// The player's A/B groups, installed on the round's context and handed to the level's tutorial questions.
/// Without it no group is enabled.
class RoundABTesting {
  public:
    virtual ~RoundABTesting() = default;
    /// Whether `group` is enabled for this player (also when the player is in a higher group and
    /// `enableWhenInHigherGroup`).
    virtual bool IsGroupEnabled(int group, bool enableWhenInHigherGroup) const = 0;
};

}  // namespace sy
