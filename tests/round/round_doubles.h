/*
 * Implements the round's service interfaces with plain public fields that a test sets beforehand
 * to steer the answers, or reads afterwards to see the calls. Most of the classes do no work of
 * their own. The exceptions are the tutorials, where a finished mark can feed later completion
 * answers, and the level controller, which moves the live state manager on when the round ends.
 */
#pragma once
// Stand-ins for the round's neighbours, recording what the round asked of them.
#include <string>
#include <vector>

#include "round/assembly/round_services.h"
#include "round/assembly/round_tutorials.h"
#include "round/level/round_level.h"
#include "round/states/game_state_manager.h"

namespace round_test {

class FakeInput : public sy::RoundInput {
  public:
    // Enabling, disabling and cancelling share one list, so a test can check their order; the flag
    // keeps only the latest setting.
    void SetInputEnabled(bool e) override {
        enabled = e;
        calls.push_back(e ? "enable" : "disable");
    }
    void CancelInput() override { calls.push_back("cancel"); }
    bool enabled = false;
    std::vector<std::string> calls;
};

class FakeSounds : public sy::RoundSounds {
  public:
    void PauseAllSoundEffects() override { calls.push_back("pause"); }
    void ResumeAllSoundEffects() override { calls.push_back("resume"); }
    std::vector<std::string> calls;
};

class FakeCrashLives : public sy::RoundCrashLives {
  public:
    bool HasExceededAllowedCrashes() const override { return exceeded; }
    bool exceeded = false;
};

class FakeObjectives : public sy::RoundObjectives {
  public:
    void PreventOpeningNewObjectives() override { ++prevented; }
    int prevented = 0;
};

class FakeBoosts : public sy::RoundBoosts {
  public:
    void ForceEndAllBoosts() override { ++ended; }
    int ended = 0;
};

class FakeTutorials : public sy::RoundTutorials {
  public:
    // Nothing here empties the queue, so this stays true after the first QueueTutorial until the
    // test clears the list.
    bool IsTutorialQueued() const override { return !queued.empty(); }
    bool IsCompleted(const std::string& t) const override {
        for (const std::string& c : completed)
            if (c == t) return true;
        return false;
    }
    void QueueTutorial(const std::string& t) override { queued.push_back(t); }
    void MarkFinished(const std::string& t) override {
        marked.push_back(t);
        // With recordMarks off, a mark is still listed in marked but IsCompleted goes on answering
        // false.
        if (recordMarks) completed.push_back(t);
    }
    std::vector<std::string> queued;
    std::vector<std::string> completed;
    std::vector<std::string> marked;
    bool recordMarks = true;
};

class FakeCity : public sy::RoundCity {
  public:
    FakeCity(float day, float maxDay) : day_(day), maxDay_(maxDay) {}
    std::string name() const override { return "Mons"; }
    float daylength(const sy::RoundWorldMap*) const override { return day_; }
    float maximumDayLength() const override { return maxDay_; }

  private:
    float day_;
    float maxDay_;
};

/// Ends the round the way the level controller does: a change to the cargo count.
class FakeLevelController : public sy::RoundLevelController {
  public:
    const sy::RoundCity* cityLocation() const override { return city; }
    const sy::LevelData* levelData() const override { return level; }
    void EndGameRound(sy::EndGameReason reason) override {
        // The reason is recorded even when no state manager exists; repeated calls add repeated
        // entries.
        reasons.push_back(reason);
        if (auto* m = sy::GameStateManager::instance())
            m->ChangeState(sy::GameStateManager::GameState::CargoCountScreen);
    }
    void BoostFinalTrainIfPossible() override { ++boosts; }
    // Only the test changes trainsLeft; at its default of 0 all trains count as gone.
    bool CheckIfAllTrainsExited() const override { return trainsLeft == 0; }

    const sy::RoundCity* city = nullptr;
    const sy::LevelData* level = nullptr;
    int trainsLeft = 0;
    int boosts = 0;
    std::vector<sy::EndGameReason> reasons;
};

}  // namespace round_test
