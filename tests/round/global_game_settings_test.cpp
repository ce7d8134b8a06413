/*
 * Checks the game settings along three paths: the shipped JSON, malformed JSON that has to raise
 * an AssetError naming the field, and the static accessors when the asset cannot be loaded. Parse
 * runs text through the engine's asset parser under the fixed name settings.json, which the
 * expected error messages repeat. The cargo and connection rules are static and are tested without
 * an asset.
 */
#include "round/level/global_game_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "support/engine_fixture.h"

using sy::GlobalGameSettings;

namespace {

// Gives null when the text parses to an asset of another type, so a caller checks the result
// before using it. A bad field leaves as an AssetError instead.
std::shared_ptr<GlobalGameSettings> Parse(const std::string& text) {
    return std::dynamic_pointer_cast<GlobalGameSettings>(
        engine::Resources::ParseAsset(text, "settings.json"));
}

TEST(GlobalGameSettingsAsset, ShippedSettingsHoldTheDefaults) {
    // If the file cannot be opened, the text stays empty and the trouble shows only once Parse
    // gets it.
    std::ifstream in(std::string(SWITCHYARD_SOURCE_DIR) + "/data/settings/GlobalGameSettings.json");
    std::stringstream ss;
    ss << in.rdbuf();
    const auto s = Parse(ss.str());
    ASSERT_NE(s, nullptr);
    const GlobalGameSettings d;
    EXPECT_FLOAT_EQ(s->minDistanceForContinueConnectionAfterHold, 120.0f);
    EXPECT_FLOAT_EQ(s->minDistanceForConsideredAtConnectionEnd, d.minDistanceForConsideredAtConnectionEnd);
    EXPECT_FLOAT_EQ(s->_carriageTouchScaling, 0.6f);
    EXPECT_FLOAT_EQ(s->carriageTouchDebugTime, 0.5f);
    EXPECT_EQ(s->gizmoColor, d.gizmoColor);
    EXPECT_EQ(s->uiNightShade, (engine::Color{0.1f, 0.1f, 0.2f, 1.0f}));
    EXPECT_TRUE(s->inputLayerForTrains.Contains(12));
    EXPECT_EQ(s->weatherChangesEveryMinutes, 15);
    EXPECT_FLOAT_EQ(s->daysPerFullDay, 4.0f);
}

TEST(GlobalGameSettingsAsset, MalformedSettingsNameTheField) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("daysPerFullDay": -1)", "field 'daysPerFullDay'"},
        {R"("_carriageTouchScaling": "big")", "field '_carriageTouchScaling'"},
        {R"("weatherChangesEveryMinutes": 0)", "field 'weatherChangesEveryMinutes'"},
        {R"("gizmoColor": [1, 0])", "field 'gizmoColor'"},
        {R"("locoScaleData": {"scaleOnTouch": 3})", "field 'locoScaleData.scaleOnTouch'"},
    };
    for (const auto& [field, expected] : cases) {
        try {
            // The type and one bad field make up the whole object, so the error can be about that
            // field alone. A nested field is reported by its dotted path.
            Parse("{\"type\": \"GlobalGameSettings\", " + field + "}");
            ADD_FAILURE() << field << " was accepted";
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("settings.json: " + expected), std::string::npos)
                << e.what();
        }
    }
}

TEST(GlobalGameSettingsRules, CargoForHeightAndConnectionWeights) {
    // The rule accepts an enum of the test's own as well as a plain int. The 2 below is Alloy's
    // number.
    enum class TileValue { Wood = 0, Iron = 1, Alloy = 2, Platinum = 3 };
    EXPECT_EQ(GlobalGameSettings::GetCargoForHeight(TileValue::Wood), 50);
    EXPECT_EQ(GlobalGameSettings::GetCargoForHeight(2), 70);
    EXPECT_EQ(GlobalGameSettings::GetCargoForHeight(TileValue::Platinum), 80);
    // The first flag decides alone: with it set the weight is 0.35 whatever the second says. The
    // second matters only when the first is false.
    EXPECT_FLOAT_EQ(GlobalGameSettings::CalculateConnectionWeight(true, true), 0.35f);
    EXPECT_FLOAT_EQ(GlobalGameSettings::CalculateConnectionWeight(true, false), 0.35f);
    EXPECT_FLOAT_EQ(GlobalGameSettings::CalculateConnectionWeight(false, true), 0.83f);
    EXPECT_FLOAT_EQ(GlobalGameSettings::CalculateConnectionWeight(false, false), 1.0f);
}

class SettingsFallbackTest : public testing_support::EngineTest {};

TEST_F(SettingsFallbackTest, WithoutTheAssetTheDefaultsServeAndTheFailureIsLoggedOnce) {
    // Capturing has to start before the first accessor, since that is where the failed load is
    // logged.
    engine::LogCapture log;  // the test data folder has no settings
    EXPECT_FLOAT_EQ(GlobalGameSettings::carriageTouchScaling(), 0.6f);
    // The square of the default distance: 120 * 120 = 14400.
    EXPECT_FLOAT_EQ(GlobalGameSettings::minDistanceForContinueConnectionAfterHoldSq(), 14400.0f);
    EXPECT_FLOAT_EQ(GlobalGameSettings::Settings().daysPerFullDay, 4.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "settings/GlobalGameSettings"), 1);
}

}  // namespace
