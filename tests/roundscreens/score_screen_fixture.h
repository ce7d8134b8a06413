#pragma once
// The score screen built over the round screens' fixture, with a city of four levels (three medals) whose
// progress and star rewards the test sets, and the round's star results as the test gives them.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/resources.h"
#include "round_screens_fixture.h"
#include "roundscreens/scorescreen/game_reward_view.h"
#include "roundscreens/scorescreen/score_screen.h"
#include "roundscreens/scorescreen/score_screen_tutorials.h"
#include "roundscreens/scorescreen/star_medal_city.h"
#include "ui/localisation/language/localisation.h"

namespace roundscreens_test {

class FakeMedalCity final : public sy::StarMedalCity {
  public:
    std::vector<LevelRecord> levels = std::vector<LevelRecord>(4);
    std::vector<bool> rewards = {true, true, true};
    std::vector<int> claims = std::vector<int>(4, 0);
    int selected = 0;
    int minimum = 0;

    int MaxLevel() const override { return static_cast<int>(levels.size()) - 1; }
    LevelRecord Level(int level) const override { return levels.at(static_cast<std::size_t>(level)); }
    bool HasRewardForStarLevel(int level) const override {
        return level < static_cast<int>(rewards.size()) && rewards[static_cast<std::size_t>(level)];
    }
    bool HasReceivedRewardForStarLevel(int level) const override {
        return claims.at(static_cast<std::size_t>(level)) > 0;
    }
    bool CanReceiveRewardForStarLevel(int level) const override {
        return HasRewardForStarLevel(level) && Level(level).complete && !HasReceivedRewardForStarLevel(level);
    }
    bool ClaimRewardForStarLevel(int level) override {
        if (!CanReceiveRewardForStarLevel(level)) return false;
        ++claims.at(static_cast<std::size_t>(level));
        return true;
    }
    int UnlockedLevel() const override {
        int n = 0;
        while (n < MaxLevel() && levels[static_cast<std::size_t>(n)].complete)
            ++n;
        return n;
    }
    int SelectedLevel() const override { return std::min(selected, UnlockedLevel()); }
    int MinimumAllowedLevel() const override { return minimum; }
    void SelectLevel(int level, bool) override { selected = level; }
    std::string LevelName(int level) const override {
        static const char* names[] = {"Normal", "Hard", "Chaos", "Chaos+"};
        return names[std::clamp(level, 0, 3)];
    }
};

/// The XP bar as the score screen asks about it.
struct FakeXPBar {
    bool hasContainer = false;
    std::int64_t costRemaining = 10;
};

class ScoreScreenTest : public RoundScreensTest {
  protected:
    void SetUp() override {
        RoundScreensTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        localisation = engine::Resources::Load<sy::Localisation>(sy::Localisation::kResourceName);
        ASSERT_TRUE(localisation);
        sy::Localisation::SetCurrentForTest(localisation);
        ASSERT_TRUE(localisation->SetLang(sy::LanguageId::English));
        city = std::make_shared<FakeMedalCity>();
    }
    void TearDown() override {
        sy::Localisation::SetCurrentForTest(nullptr);
        RoundScreensTest::TearDown();
    }
    /// The screen on its own object, as the Game scene places it.
    sy::GameRewardView& WithScoreScreen() {
        builder = &engine::GameObject::Create(sy::ScoreScreen::OBJECT_NAME).AddComponent<sy::ScoreScreen>();
        sy::ScoreScreenRound services;
        services.stats = stats;
        services.level = level;
        services.playAgain = [this] { ++playAgainPresses; };
        services.quitToMap = [this] { ++quitPresses; };
        services.tutorials = tutorials;
        if (highScores) services.highScores = [this] { return highScores; };
        if (xpBar) {
            services.xpBarHasContainer = [this] { return xpBar->hasContainer; };
            services.xpBarCostRemaining = [this] { return xpBar->costRemaining; };
        }
        view = &builder->Build(services, *gsm, city, [this] { return results; });
        return *view;
    }
    /// The round ends and walks to the score screen without a count-up screen.
    void EndOnScoreScreen() {
        EndRound();
        FinishCountWithoutScreen();
        ASSERT_TRUE(RunUntil(GameState::ScoreScreen, 1.0));
    }

    std::shared_ptr<sy::Localisation> localisation;
    /// The round's level; none by default.
    std::shared_ptr<const sy::LevelData> level;
    std::shared_ptr<FakeMedalCity> city;
    sy::StarMedalRound results;
    /// The tutorials and XP bar the screen is handed; none by default.
    sy::ScoreScreenTutorials* tutorials = nullptr;
    /// The player's local high-score tables the screen is handed; none by default.
    sy::RoundHighScores* highScores = nullptr;
    std::optional<FakeXPBar> xpBar;
    sy::ScoreScreen* builder = nullptr;
    sy::GameRewardView* view = nullptr;
    int playAgainPresses = 0;
    int quitPresses = 0;
};

}  // namespace roundscreens_test
