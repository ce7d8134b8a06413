// A custom series' curves: the chance of a playable city and the pity count follow their authored curves
// (by default the two straight lines from no city connected to 18, read also from two numbers), and with
// the min and max curves the wait before an objective is drawn between them at its number. Its looks on
// the map: a city's own town and plate, the series' defaults filling what it leaves out, an unknown look
// refused with its field named.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/field_reader.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/assets/mesh.h"
#include "objectives/custom/custom_objectives_list.h"
#include "objectives/objectives_fixture.h"

namespace {

using sy::objectives::CustomObjectivesList;

CustomObjectivesList ReadCustomList(const char* text) {
    nlohmann::json j = nlohmann::json::parse(text);
    j["table"] = "objectives/Series.csv";
    CustomObjectivesList list;
    list.Read(engine::FieldReader(j, "Series.json"));
    return list;
}

TEST(CustomObjectivesListCurves, TheCurvesFollowTheirKeysOrTheirTwoEnds) {
    struct Case {
        const char* what;
        const char* json;
        float connected;
        float chance;
        float pity;
    };
    const Case cases[] = {
        {"the defaults, at none", "{}", 0.0f, 0.6666f, 3.0f},
        {"the defaults, half way", "{}", 9.0f, 0.49980f, 3.5f},
        {"two ends", R"({"chanceOfBeingAccessable": [1, 0], "pityTimerCurve": [2, 8]})", 9.0f, 0.5f, 5.0f},
        {"a curve that rises and falls",
         R"({"chanceOfBeingAccessable": {"keys": [{"time": 0, "value": 0.2}, {"time": 6, "value": 0.9},
                                                  {"time": 18, "value": 0.1}]}})",
         6.0f, 0.9f, 3.0f + 6.0f / 18.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CustomObjectivesList list = ReadCustomList(c.json);
        EXPECT_NEAR(list.chanceOfBeingAccessable.Evaluate(c.connected), c.chance, 1e-3f);
        EXPECT_NEAR(list.pityTimerCurve.Evaluate(c.connected), c.pity, 1e-3f);
    }
}

TEST(CustomObjectivesListCurves, TheMinAndMaxCurvesBoundTheWaitByObjectiveNumber) {
    const CustomObjectivesList list = ReadCustomList(R"({
        "timeUnit": 1, "timeBetweenRounds": [[100, 100]], "useMinMaxCurves": true,
        "minRoundTime": {"keys": [{"time": 0, "value": 1}, {"time": 10, "value": 11}]},
        "maxRoundTime": {"keys": [{"time": 0, "value": 2}, {"time": 10, "value": 12}]}
    })");
    engine::Random::InitState(7);
    // At the curves' keys and past the last one (the curves ease between their keys).
    for (int n : {0, 10, 30}) {
        SCOPED_TRACE(n);
        const float least = 60.0f * (1.0f + static_cast<float>(std::min(n, 10)));
        for (int draw = 0; draw < 20; ++draw) {
            const float seconds = list.GetSecondsBetweenGeneration(n);
            EXPECT_GE(seconds, least - 1e-2f);
            EXPECT_LE(seconds, least + 60.0f + 1e-2f);
        }
    }
}

TEST(CustomObjectivesListCurves, MinMaxCurvesWithoutBothCurvesAreRefusedWithTheirField) {
    try {
        ReadCustomList(R"({"useMinMaxCurves": true, "minRoundTime": {"keys": [{"time": 0, "value": 1}]}})");
        FAIL() << "read without a max curve";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("useMinMaxCurves"), std::string::npos) << e.what();
    }
}

class CustomObjectivesListLooks : public objectives_test::ObjectivesTest {};

TEST_F(CustomObjectivesListLooks, ACitysOwnLooksComeFirstAndTheDefaultsFillTheRest) {
    engine::LogCapture log;
    const CustomObjectivesList list = ReadCustomList(R"({
        "defaultLabelMesh": "FestiveLabel",
        "locationSetups": [{"location": "Mons", "cityMesh": "FestiveTown"},
                           {"location": "Lyon", "cityMesh": "Gingerbread"}]
    })");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "locationSetups[1].cityMesh"), 1)
        << "an unknown look is named with its field";
    struct Case {
        const char* city;
        const char* town;  // empty: the city's own
        const char* plate;
    } cases[] = {
        {"Mons", "FestiveTown", "FestiveLabel"},  // its own town, the default plate
        {"Lyon", "", "FestiveLabel"},             // the unknown town left out
        {"Paris", "", "FestiveLabel"},            // no setup: the defaults only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        const auto setup = list.GetSetupForLocation(*City(c.city));
        EXPECT_EQ(setup.cityMesh ? setup.cityMesh->name : std::string(), c.town);
        EXPECT_EQ(setup.labelMesh ? setup.labelMesh->name : std::string(), c.plate);
    }
}

}  // namespace
