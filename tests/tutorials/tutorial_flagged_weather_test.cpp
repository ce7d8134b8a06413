// A new player's first shift is played in the same light for everyone: the shipped Game scene forces a
// sunny midday until the player has begun a second shift.
#include "tutorials/conditions/tutorial_flagged_weather.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/field_reader.h"

namespace {

using W = sy::WeatherManager;
using F = sy::TutorialCompleteFlags;

// The weather overrides are static members of WeatherManager and outlive a test. TearDown sets
// both back to their neutral values, -1 and Invalid, so that a forced midday does not leak into
// the next test.
class TutorialFlaggedWeatherTest : public ::testing::Test {
  protected:
    void TearDown() override {
        W::OverrideTimeOfDay = -1.0f;
        W::OverrideWeatherType = W::WeatherTypes::Invalid;
    }
    // Reads the shipped scene and fills the weather from the object named FirstShiftWeather. It
    // takes that object's first component, so the weather has to stay first in its list. If no
    // object has the name, the result keeps its default values.
    static sy::TutorialFlaggedWeather Shipped() {
        const nlohmann::json scene = nlohmann::json::parse(
            std::ifstream(std::filesystem::path(SWITCHYARD_DATA_DIR) / "scenes" / "Game.json"));
        sy::TutorialFlaggedWeather weather;
        for (const nlohmann::json& o : scene["objects"])
            if (o.value("name", "") == "FirstShiftWeather")
                weather.Read(engine::FieldReader(o["components"][0], "scenes/Game.json"));
        return weather;
    }
};

TEST_F(TutorialFlaggedWeatherTest, TheFirstShiftIsASunnyMiddayUntilTheSecondBegins) {
    const sy::TutorialFlaggedWeather weather = Shipped();
    EXPECT_FLOAT_EQ(weather.staticTimeOfDay, 12.0f);
    EXPECT_EQ(weather.staticWeatherType, W::WeatherTypes::Sun);
    EXPECT_FALSE(weather.showingFlags.CheckCondition(F::HasBegunSecondShift));
    // The false case is applied first, while the override still holds its neutral -1. After
    // Apply(true) the same check could not tell an untouched override from one that was cleared.
    weather.Apply(weather.showingFlags.CheckCondition(F::HasBegunSecondShift));
    EXPECT_FLOAT_EQ(W::OverrideTimeOfDay, -1.0f) << "a player past the first shift sees the real sky";
    // A new player has no flags, and the showing condition has to hold for that empty set.
    ASSERT_TRUE(weather.showingFlags.CheckCondition(F::NONE));
    weather.Apply(true);
    EXPECT_FLOAT_EQ(W::OverrideTimeOfDay, 12.0f);
    EXPECT_EQ(W::OverrideWeatherType, W::WeatherTypes::Sun);
}

TEST_F(TutorialFlaggedWeatherTest, AnUnknownWeatherOrHourIsRefusedNamingTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // One case has a weather name that is not known, the other an hour beyond the end of the day.
    const Case cases[] = {{R"({"staticWeatherType": "Fog"})", "staticWeatherType"},
                          {R"({"staticTimeOfDay": 25})", "staticTimeOfDay"}};
    for (const Case& c : cases) {
        sy::TutorialFlaggedWeather weather;
        try {
            // The parsed JSON is a temporary that lives until this statement ends, long enough for
            // Read to finish with it.
            weather.Read(engine::FieldReader(nlohmann::json::parse(c.json), "scenes/Game.json"));
            // Does not end the test, so the second case still runs when the first one is wrongly
            // accepted.
            ADD_FAILURE() << c.json << " was read";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

}  // namespace
