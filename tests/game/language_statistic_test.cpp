// The language in use reaches the real back end as the player statistic "Language": after the login and
// after each switch of language; a game without a login sends nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/back_end.h"
#include "backend_fixture.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "game/platform/language_statistic_link.h"
#include "playerdata/player_progression.h"
#include "ui/localisation/language/localisation.h"

namespace {

using namespace sy;

class LanguageStatisticTest : public services_test::BackendServicesTest {
  protected:
    void SetUp() override {
        BackendServicesTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        Choose(LanguageId::English);
        engine::GameObject::Create("PlayerProgression").AddComponent<PlayerProgression>();
        LanguageStatisticLink::Install();
    }
    /// The player's choice in the settings: stored, then switched to.
    static void Choose(LanguageId language) {
        Localisation::SetSelectedLanguage(language);
        Localisation::SetLanguage(language);
    }
    void TearDown() override {
        LanguageStatisticLink::Uninstall();
        BackEnd::Shutdown();
        engine::Settings::Main().DeleteKey(Localisation::SELECTED_LOCALISATION);
        Localisation::SetLanguage(LanguageId::English);
        BackendServicesTest::TearDown();
    }
    /// The statistic the server holds for the player, or none.
    std::optional<std::int64_t> Stored(const std::string& player) {
        const nlohmann::json answer = nlohmann::json::parse(
            server->Post("/Test/Statistic",
                         nlohmann::json{{"PlayFabId", player}, {"StatisticName", "Language"}}.dump()),
            nullptr, false);
        if (!answer.is_object() || !answer.contains("Value") || answer["Value"].is_null())
            return std::nullopt;
        return answer["Value"].get<std::int64_t>();
    }
};

TEST_F(LanguageStatisticTest, TheLanguageIsReportedAfterTheLoginAndAfterEachSwitch) {
    BackEnd& backEnd = BackEnd::Init(Player("language-player"));
    ASSERT_TRUE(RunUntil([&] { return backEnd.IsLoggedIn(); }));
    const std::string player = backEnd.playFabId();
    ASSERT_TRUE(RunUntil([&] { return Stored(player) == 10; })) << "English is 10";
    Choose(LanguageId::French);
    ASSERT_TRUE(RunUntil([&] { return Stored(player) == 14; })) << "French is 14";
}

TEST_F(LanguageStatisticTest, WithoutALoginNothingIsSent) {
    BackEnd& backEnd = BackEnd::Init({});  // offline
    Choose(LanguageId::German);
    for (int i = 0; i < 600; ++i)
        eng().Frame(1.0 / 30.0);
    EXPECT_FALSE(backEnd.IsLoggedIn());
    EXPECT_FALSE(log.Contains("UpdatePlayerStatistics"));
}

}  // namespace
