// The destination sign a train carries on its locomotive.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/text/text_mesh.h"
#include "trains/components/look/train_indicator.h"
#include "trains/data/component_indicator_data.h"
#include "trains/train_fixture.h"

namespace {

using sy::TrainIndicator;

// The template's text is empty, so any text a test reads on the sign was put there by the
// indicator.
constexpr const char* kSign = R"({"type": "Prefab", "object": {"name": "Sign",
    "components": [{"type": "TextMesh", "text": "", "characterSize": 4}]}})";

class TrainIndicatorTest : public trains_testing::TrainTest {
  protected:
    // Adds the indicator to the definition before spawning, because the train's components are
    // built from it. The sign path is given without its extension, as in signs/test_sign for the
    // file signs/test_sign.json.
    sy::Train& SpawnWithIndicator(const std::string& destination, const std::string& signPath) {
        auto def = Definition(2);
        auto data = std::make_shared<sy::ComponentTrainIndicator>();
        data->name = "Indicator";
        data->trainDestinationPrefab = signPath;
        def->trainBuilder.components.push_back(data);
        sy::Track& track = *BuildTracks(1).Tracks().front();
        return Spawn(def, track, sy::Heading::Right, destination);
    }
};

TEST_F(TrainIndicatorTest, SignOnTheLocomotiveShowsTheDestinationAndFollowsItsChanges) {
    data().Write("signs/test_sign.json", kSign);
    engine::LogCapture log;
    sy::Train& train = SpawnWithIndicator("1", "signs/test_sign");
    Step();
    auto* indicator = train.GetTrainComponent<TrainIndicator>();
    ASSERT_NE(indicator, nullptr);
    ASSERT_TRUE(indicator->destinationObject.IsAlive());
    EXPECT_EQ(indicator->destinationObject->parent(), &train.Locomotive()->transform());
    ASSERT_TRUE(indicator->destinationText.IsAlive());
    EXPECT_EQ(indicator->destinationText->text, "1");
    // No indicator template is authored for the destination: said once, the sign still shows.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no available indicator for destination"), 1);

    // The id is kept instead of a pointer because the object is about to be destroyed, and an id
    // can still be asked about afterwards.
    const engine::ObjectId first = indicator->destinationObject->gameObject().id();
    train.SetDestination(sy::Destination("2"));
    // The new text is readable straight after SetDestination, whereas the old sign is checked only
    // after another step, so callers should not count on it being gone at once.
    ASSERT_TRUE(indicator->destinationText.IsAlive());
    EXPECT_EQ(indicator->destinationText->text, "2");
    Step();
    EXPECT_FALSE(engine::IsAlive(first)) << "the old sign is taken away";
}

TEST_F(TrainIndicatorTest, MissingSignIsAnErrorAndNoSign) {
    // Capture starts before the spawn so that an error logged while the train is being built is
    // counted too.
    engine::LogCapture log;
    sy::Train& train = SpawnWithIndicator("1", "signs/none_here");
    Step();
    auto* indicator = train.GetTrainComponent<TrainIndicator>();
    ASSERT_NE(indicator, nullptr);
    EXPECT_FALSE(indicator->destinationObject.IsAlive());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no available sprite for destination"), 1);
}

TEST_F(TrainIndicatorTest, HideRequestsNest) {
    data().Write("signs/test_sign.json", kSign);
    sy::Train& train = SpawnWithIndicator("1", "signs/test_sign");
    Step();
    auto* indicator = train.GetTrainComponent<TrainIndicator>();
    ASSERT_NE(indicator, nullptr);
    // The counter goes 2 after both hides, 1 after the first show and 0 after the second. Two
    // callers can therefore hide the sign independently, and it stays hidden until both have let
    // go.
    indicator->HideIndicators();
    indicator->HideIndicators();
    indicator->ShowIndicators();
    EXPECT_EQ(indicator->hiddenCounter, 1);
    indicator->ShowIndicators();
    EXPECT_EQ(indicator->hiddenCounter, 0);
}

}  // namespace
