// The cities' weather objects in their rounds: hour ranges over midnight, conditions on the weather and
// the hour, the first condition set that holds, and the sun that follows the hour between its markers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/device/render_settings.h"
#include "presentation/lighting/sun_animator.h"
#include "presentation/weather/weather_prefab_set.h"
#include "presentation/weather/weather_time_position.h"
#include "round/level/level_data.h"
#include "support/engine_fixture.h"

namespace {

using sy::TimeOfDayRange;
using sy::WeatherConditional;
using sy::WeatherNow;
using sy::WeatherPrefabSet;
using W = sy::WeatherManager;
using Weather = W::WeatherTypes;

// A range whose start is later than its end runs over midnight: 20 to 5 holds 23.5 because it is
// past 20, and 4.9 because it is before 5, but not 12. With 5 to 20 the hour must lie between the
// two, so 20.0 is in and 20.01 is out.
TEST(RoundWeatherRules, HourRangesIncludeTheirEndsAndWrapOverMidnight) {
    struct Case {
        TimeOfDayRange range;
        float hour;
        bool inside;
    };
    const Case cases[] = {
        {{20, 5}, 23.5f, true}, {{20, 5}, 4.9f, true},  {{20, 5}, 12.0f, false},  {{20, 5}, 20.0f, true},
        {{5, 20}, 5.0f, true},  {{5, 20}, 20.0f, true}, {{5, 20}, 20.01f, false}, {{5, 20}, 0.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.range.Contains(c.hour), c.inside) << c.range.ToString() << " " << c.hour;
}

// Invalid as the forced weather means the level forces none, and the current weather decides. Any
// other value is compared in its place, even when the current weather would have matched.
TEST(RoundWeatherRules, AWeatherConditionFollowsTheLevelsForcedWeatherFirst) {
    WeatherConditional rain;
    rain.type = WeatherConditional::ConditionType::Weather;
    rain.weather = Weather::Raining;
    struct Case {
        Weather now, forced;
        bool active;
    };
    const Case cases[] = {
        {Weather::Raining, Weather::Invalid, true},
        {Weather::Sun, Weather::Invalid, false},
        {Weather::Sun, Weather::Raining, true},   // the level forces rain on a sunny day
        {Weather::Raining, Weather::Sun, false},  // and sun on a rainy one
    };
    for (const Case& c : cases) {
        WeatherNow now;
        now.weather = c.now;
        now.levelOverride = c.forced;
        EXPECT_EQ(rain.IsActive(now), c.active)
            << static_cast<int>(c.now) << " forced " << static_cast<int>(c.forced);
    }
    EXPECT_EQ(rain.ToString(), "Weather is Raining");
    // The type is left as constructed, and the text shows that a new condition is one on the time
    // of day. Fractions of an hour are written as minutes, so 5.5 becomes 05:30.
    WeatherConditional evening;
    evening.timeRange = {5.5f, 20.0f};
    EXPECT_EQ(evening.ToString(), "Time is between 05:30 and 20:00");
}

// The override stands in for the clock, but the level has the last word. At midday a night level
// moves to midnight, and at 22 a day level moves to midday, while a night level keeps 22 because
// that is already night. Without a level the hour passes unchanged.
TEST(RoundWeatherRules, TheHourKeepsToTheLevelsTimeOfDay) {
    W::OverrideTimeOfDay = W::MIDDAY;
    sy::LevelData night;
    night.timeOfDay = sy::LevelData::TimeOfDay::Night;
    night.weatherOverride = sy::WeatherTypes::Snowing;
    const WeatherNow now = WeatherNow::For(&night);
    EXPECT_FLOAT_EQ(now.hour, W::MIDNIGHT);
    // The level data and the weather manager have weather types of their own, so the forced
    // weather is converted on the way.
    EXPECT_EQ(now.levelOverride, Weather::Snowing);
    EXPECT_FLOAT_EQ(WeatherNow::For(nullptr).hour, W::MIDDAY);
    W::OverrideTimeOfDay = 22.0f;
    sy::LevelData day;
    EXPECT_FLOAT_EQ(WeatherNow::For(&day).hour, W::MIDDAY) << "a day level stays in daylight";
    EXPECT_FLOAT_EQ(WeatherNow::For(&night).hour, 22.0f);
    EXPECT_FLOAT_EQ(WeatherNow::For(nullptr).hour, 22.0f);
    // The override is static and would carry over into later tests. The checks above do not end
    // the test when they fail, so this line is still reached.
    W::OverrideTimeOfDay = -1.0f;
}

class RoundWeatherObjectsTest : public testing_support::EngineTest {
  protected:
    // Writes two small prefabs and a set that may name them into the test's own data folder, then
    // loads the set as the game would. The result is null when the set is refused, so callers
    // check it before use.
    std::shared_ptr<WeatherPrefabSet> Set(const nlohmann::json& sets) {
        data().Write("drizzle.json", R"({"type": "Prefab", "object": {"name": "Drizzle"}})");
        data().Write("stars.json", R"({"type": "Prefab", "object": {"name": "Stars"}})");
        data().Write("set.json", nlohmann::json({{"type", "WeatherPrefabSet"}, {"sets", sets}}).dump());
        return engine::Resources::Load<WeatherPrefabSet>("set");
    }
    // The forced weather is left as constructed, so the weather given here is the one the
    // conditions see.
    static WeatherNow At(float hour, Weather weather) {
        WeatherNow now;
        now.hour = hour;
        now.weather = weather;
        return now;
    }
};

// Sets are tried in the order of the file. At 23 in the rain both hold and index 0 wins, at 23 in
// the sun only the night set holds, and at 12 under cloud neither does, which gives -1.
TEST_F(RoundWeatherObjectsTest, TheFirstSetThatHoldsIsMadeUnderTheParent) {
    const auto set = Set(nlohmann::json::parse(R"([
        {"conditions": [{"type": "Weather", "weather": "Raining"}], "prefabs": ["drizzle"]},
        {"conditions": [{"type": "TimeOfDay", "timeRange": {"from": 20, "to": 5}}], "prefabs": ["stars", "stars"]}])"));
    ASSERT_NE(set, nullptr);
    engine::GameObject& parent = engine::GameObject::Create("WeatherAttachments");
    EXPECT_EQ(set->ActiveSetIndex(At(23.0f, Weather::Raining)), 0) << "rain at night: the first set wins";
    EXPECT_EQ(set->ActiveSetIndex(At(23.0f, Weather::Sun)), 1);
    EXPECT_EQ(set->ActiveSetIndex(At(12.0f, Weather::Cloudy)), -1);
    EXPECT_FALSE(set->TryCreatePrefabs(parent.transform(), At(12.0f, Weather::Sun)).has_value());
    EXPECT_EQ(parent.transform().childCount(), 0) << "nothing made when no set holds";
    // Hour 2 falls in the part of the range after midnight. The prefab is listed twice and is made
    // twice: duplicates are not merged.
    const auto made = set->TryCreatePrefabs(parent.transform(), At(2.0f, Weather::Sun));
    ASSERT_TRUE(made.has_value());
    ASSERT_EQ(made->size(), 2u);
    for (engine::GameObject* go : *made) {
        EXPECT_EQ(go->name, "Stars");
        EXPECT_EQ(go->transform().parent(), &parent.transform());
    }
}

// A set with no conditions holds at any hour and in any weather. Standing first, it hides the Sun
// set after it, even at noon in the sun when both hold, so the order in the file matters.
TEST_F(RoundWeatherObjectsTest, ASetWithoutConditionsAlwaysHolds) {
    const auto set = Set(nlohmann::json::parse(R"([{"prefabs": ["drizzle"]},
        {"conditions": [{"type": "Weather", "weather": "Sun"}], "prefabs": ["stars"]}])"));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->ActiveSetIndex(At(12.0f, Weather::Sun)), 0);
    EXPECT_EQ(set->ActiveSetIndex(At(3.0f, Weather::Snowing)), 0);
}

TEST_F(RoundWeatherObjectsTest, AnUnknownWeatherIsRefusedNamingTheField) {
    // The capture has to exist before the load, since the message is logged while the set is being
    // read. One unknown name makes the whole set null, and the logged path counts sets and
    // conditions from 0.
    engine::LogCapture log;
    EXPECT_EQ(Set(nlohmann::json::parse(R"([{"conditions": [{"type": "Weather", "weather": "Hail"}]}])")),
              nullptr);
    EXPECT_TRUE(log.Contains("sets[0].conditions[0].weather")) << "the file and the field are named";
}

TEST_F(RoundWeatherObjectsTest, TheShippedCitySetRainsAndLightsTheNight) {
    // Points loading at the shipped data instead of the test's own folder, so the names checked
    // below are those of the real prefabs.
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    const auto set = engine::Resources::Load<WeatherPrefabSet>("presentation/weather/CityWeather");
    ASSERT_NE(set, nullptr);
    engine::GameObject& parent = engine::GameObject::Create("WeatherAttachments");
    // The three calls share a parent, and objects made earlier stay under it. The checks therefore
    // look at the list each call returns, not at the parent's children.
    const auto day = set->TryCreatePrefabs(parent.transform(), At(12.0f, Weather::Sun));
    ASSERT_TRUE(day && day->size() == 1u);
    EXPECT_EQ(day->front()->name, "RoundSun") << "a fine day has the round's sun";
    EXPECT_NE(day->front()->GetComponent<sy::SunAnimator>(), nullptr);
    const auto rain = set->TryCreatePrefabs(parent.transform(), At(12.0f, Weather::Raining));
    ASSERT_TRUE(rain && rain->size() == 1u);
    EXPECT_EQ(rain->front()->name, "Rain");
    const auto night = set->TryCreatePrefabs(parent.transform(), At(22.0f, Weather::Sun));
    ASSERT_TRUE(night && night->size() == 1u);
    EXPECT_EQ(night->front()->name, "NightFireflies");
}

TEST_F(RoundWeatherObjectsTest, TheRoundsSunRunsOverTheLongestDayAndHoldsThroughPauses) {
    // The speed is the clip's 60 seconds divided by the length of the day: 60 / 120 gives 0.5, so
    // a longer round stretches the same day.
    EXPECT_FLOAT_EQ(sy::SunAnimator::ClipSpeedFor(120.0f), 0.5f) << "a 60-second clip at half speed";
    EXPECT_FLOAT_EQ(sy::SunAnimator::ClipSpeedFor(60.0f), 1.0f);
    // Both tangents are 1/60, which makes the curve a straight line from 0 to 1. Red is then
    // simply the clip time divided by 60, and the checks below can read the time from it.
    data().Write("sun_clip.json", R"({"type": "AnimationClip", "length": 60, "wrapMode": "ClampForever",
        "tracks": [{"path": "", "property": "SunAnimator.ambientColour.r",
                    "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 0.0166667},
                                       {"time": 60, "value": 1, "inTangent": 0.0166667}]}}]})");
    engine::GameObject& go = engine::GameObject::Create("RoundSun");
    // The object stays inactive while its parts are added, so nothing starts before the clip is in
    // place. Automatic play is off as well, which leaves it to the sun animator when the clip
    // runs.
    go.SetActive(false);
    auto& clipPlayer = go.AddComponent<engine::Animation>();
    clipPlayer.playAutomatically = false;
    clipPlayer.SetClip(engine::Resources::Load<engine::AnimationClip>("sun_clip"));
    auto& sun = go.AddComponent<sy::SunAnimator>();
    go.SetActive(true);
    eng().RunSeconds(2.0);
    EXPECT_NEAR(sun.ambientColour.r, 0.0f, 1e-4f) << "the first pose until play begins";
    sun.OnGameEnter();  // no round timer here: a 60-second day
    eng().RunSeconds(30.0);
    EXPECT_NEAR(sun.ambientColour.r, 0.5f, 0.02f);
    sun.OnGameExit();  // a pause
    eng().RunSeconds(10.0);
    EXPECT_NEAR(sun.ambientColour.r, 0.5f, 0.02f) << "held while play is paused";
    sun.OnGameEnter();
    eng().RunSeconds(15.0);
    // The clip stands at 30 + 15 = 45 seconds, and 45 / 60 is 0.75. Had resuming started it
    // afresh, the value would be 0.25.
    EXPECT_NEAR(sun.ambientColour.r, 0.75f, 0.02f) << "and on from there, not from the morning again";
    EXPECT_NEAR(engine::RenderSettings::Active().ambientLight.r, sun.ambientColour.r, 0.02f);
}

TEST_F(RoundWeatherObjectsTest, TheSunStandsAtTheMarkerOfTheHour) {
    engine::GameObject& weather = engine::GameObject::Create("Weather");
    engine::GameObject& sun = engine::GameObject::Create("Sun", &weather.transform());
    engine::GameObject& morning = engine::GameObject::Create("Morning", &weather.transform());
    engine::GameObject& noon = engine::GameObject::Create("Noon", &weather.transform());
    morning.transform().SetRotation(engine::Euler(30.0f, -70.0f, 0.0f));
    noon.transform().SetRotation(engine::Euler(50.0f, -30.0f, 0.0f));
    noon.transform().SetPosition({1.0f, 2.0f, 3.0f});
    auto& follow = sun.AddComponent<sy::WeatherTimePosition>();
    // Both ranges include hour 10, and the first in the list wins, so the sun is at the morning
    // marker then. Hour 22 is in neither: PlaceFor returns false and leaves the sun alone.
    follow.times = {{{5.0f, 10.0f}, &morning}, {{10.0f, 16.0f}, &noon}};
    struct Case {
        float hour;
        const engine::GameObject* at;  // null: stays where it was
    };
    const Case cases[] = {
        {7.0f, &morning}, {10.0f, &morning}, {12.0f, &noon}, {16.0f, &noon}, {22.0f, nullptr}};
    for (const Case& c : cases) {
        // Taken before each call, since an hour without a marker must leave the rotation of the
        // case before it.
        const engine::Quaternion before = sun.transform().rotation();
        EXPECT_EQ(follow.PlaceFor(c.hour), c.at != nullptr) << c.hour;
        const engine::Quaternion expected = c.at ? c.at->transform().rotation() : before;
        // The dot product of two unit quaternions is 1 when they are equal, so one number compares
        // the whole rotation.
        EXPECT_NEAR(glm::dot(sun.transform().rotation(), expected), 1.0f, 1e-4f) << c.hour;
    }
    // The last marker used was noon, at hour 16, and hour 22 changed nothing, so the height and
    // depth of noon's position still apply.
    EXPECT_NEAR(sun.transform().position().z, 3.0f, 1e-4f) << "it takes the marker's place too";
}

}  // namespace
