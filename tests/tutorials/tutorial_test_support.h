#pragma once
// Shared set-up of the tutorial tests: an engine, stored settings in a temporary folder, a fixed game
// clock and a save owner with a new player's save; plus small tutorials, criteria and actions made in code.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/time/zintu_time.h"
#include "core/time/zintu_time_manual_clock.h"
#include "engine/object/game_object.h"
#include "engine/settings/settings.h"
#include "playerdata/device/install_id.h"
#include "playerdata/player_progression.h"
#include "support/engine_fixture.h"
#include "tutorials/completion/tutorial_completion_action.h"
#include "tutorials/completion/tutorial_completion_criteria.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/queue/tutorial_queue.h"

namespace tutorial_test {

class TutorialTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        sy::ZintuTime::SetClock(std::make_shared<sy::ManualUnbiasedClock>(
            sy::DateTime::FromCivil(2024, 3, 14, 9, 26, 53, sy::DateTimeKind::Utc)));
        engine::Settings::Main().Load(settings.path() / "settings.json");
        installId.emplace();  // currency balances are filed under this install's id
        progression = &engine::GameObject::Create("PlayerProgression").AddComponent<sy::PlayerProgression>();
    }
    void TearDown() override {
        sy::TutorialQueue::Reset();
        sy::TutorialQueue::SetWorldMap(nullptr);
        engine::DestroyImmediate(&progression->gameObject());
        EngineTest::TearDown();
        installId.reset();
        engine::Settings::Main().DeleteAll();
        // Back to memory only: a file here would take the next tests' saves to disk, in a folder of this
        // test's, where a later test's save would find and restore them from its backup.
        engine::Settings::Main().Load(std::filesystem::path());
        sy::ZintuTime::SetClock(nullptr);
    }
    sy::TutorialProgressData& Progress() { return progression->activePlayerData()->tutorialProgress; }

    testing_support::TempDir settings;
    std::optional<sy::InstallID> installId;
    sy::PlayerProgression* progression = nullptr;
};

/// A tutorial of `steps` click steps in one sequence, named `name`, setting `flags` on completion.
inline std::shared_ptr<sy::TutorialData> MakeTutorial(
    const std::string& name, int steps = 1,
    sy::TutorialCompleteFlags flags = sy::TutorialCompleteFlags::NONE) {
    auto tutorial = std::make_shared<sy::TutorialData>();
    tutorial->set_name(name);
    if (steps > 0) {
        sy::TutorialDataSequence& sequence = tutorial->sequences.emplace_back();
        sequence.steps.resize(static_cast<std::size_t>(steps));
    }
    tutorial->setFlagsOnComplete = flags;
    tutorial->ValidateFlags();
    return tutorial;
}

/// An action that writes its label into a shared log.
class RecordingAction : public sy::TutorialCompletionAction {
  public:
    RecordingAction(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}
    void OnCompletionAction() override { log_.push_back(label_); }

  private:
    std::vector<std::string>& log_;
    std::string label_;
};

/// A criterion decided by the test (or at once, when `verdictOnStart` is set).
class ScriptedCriterion : public sy::TutorialCompletionCriteria {
  public:
    std::optional<bool> verdictOnStart;
    int starts = 0;
    int stops = 0;

  protected:
    void StartCheckingForCriteria() override {
        ++starts;
        if (verdictOnStart) ReportCriteria(*verdictOnStart);
    }
    void StopCheckingForCriteria() override { ++stops; }
};

}  // namespace tutorial_test
