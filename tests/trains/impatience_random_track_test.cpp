// The impatient train that lays its own connection: a blocked train that restarts out of impatience lays
// one to the other track, shows it for the impatience data's time, finalises it and holds back the
// player's input for a moment; a touch on the train ends the search and drops what it laid.
#include <gtest/gtest.h>

#include "support/played_round.h"
#include "train_controller_fixture.h"
#include "trains/components/route/train_impatience_random_track.h"
#include "trains/data/component_misc_data.h"

namespace {

using trains_testing::ControllerTest;
using Mode = sy::ComponentTrainImpatienceRandomTrackData::TrackSelectionMode;

class ImpatienceRandomTrackTest : public ControllerTest {
  protected:
    /// A train on A running into A's closed right end, stepped until its controller reports it blocked.
    sy::Train& BlockedTrain(Mode mode) {
        BuildLevel();
        A().rightGate.allowExit = false;
        auto controller = std::make_shared<sy::ComponentControllerData>();
        controller->impatienceData.timeToShowConnectionBeforeFinalising = 0.5f;
        // Blocked from far off, so the train is still where a connection to B can leave A.
        controller->slowBeforeRunOutOfConnections = 400.0f;
        auto data = std::make_shared<sy::ComponentTrainImpatienceRandomTrackData>();
        data->name = "RandomTrack";
        data->selectionMode = mode;
        sy::Train& t = TrainWith(controller, data);
        for (int i = 0; i < 6000 && !Ctl(t).IsBlocked(); ++i)
            Step();
        EXPECT_TRUE(Ctl(t).IsBlocked());
        return t;
    }
    /// A train on A with a controller and the search, stepped until it runs.
    sy::Train& TrainWith(std::shared_ptr<sy::ComponentControllerData> controller,
                         std::shared_ptr<sy::ComponentTrainImpatienceRandomTrackData> data) {
        auto def = Definition(1);
        controller->name = "Controller";
        def->trainBuilder.components.push_back(controller);
        def->trainBuilder.components.push_back(data);
        sy::Train& t = Spawn(def, A(), sy::Heading::Right, "R", 0.0f);
        for (int i = 0; i < 120 && !t.HasBegunEntering(); ++i)
            Step();
        return t;
    }
    static sy::TrainImpatienceRandomTrack& Search(sy::Train& t) {
        return *t.GetTrainComponent<sy::TrainImpatienceRandomTrack>();
    }
};

TEST_F(ImpatienceRandomTrackTest, ABlockedTrainLaysShowsAndFinalisesAConnectionToAnotherTrack) {
    sy::Train& t = BlockedTrain(Mode::Closest);
    int finalised = 0;
    auto fin = testing_support::PlayedRound().trains.OnFinalizedTrackConnection.Subscribe(
        [&](sy::Train&, sy::TrackConnection&) { ++finalised; });
    Ctl(t).DoOnImpatienceStartMoving();
    EXPECT_TRUE(Search(t).isSearchingForConnections);
    Step();
    EXPECT_EQ(Search(t).connectingTo.Get(), &B()) << t.trackHistory().normalisedDistanceOnCurrentTrack();
    ASSERT_TRUE(Ctl(t).IsMakingConnection());
    EXPECT_EQ(Ctl(t).GetConnectionInProgress()->to().track.Get(), &B());
    EXPECT_EQ(finalised, 0) << "shown first";
    for (int i = 0; i < 60 && finalised == 0; ++i)
        Step();
    EXPECT_EQ(finalised, 1);
    EXPECT_FALSE(Search(t).isSearchingForConnections);
    EXPECT_TRUE(Ctl(t).IsPlayerInputBlocked()) << "the player waits a moment";
    EXPECT_EQ(t.exitingTrack(), &B());
}

TEST_F(ImpatienceRandomTrackTest, ATouchEndsTheSearchAndDropsWhatItLaid) {
    sy::Train& t = BlockedTrain(Mode::Closest);
    Ctl(t).DoOnImpatienceStartMoving();
    Step();
    ASSERT_TRUE(Ctl(t).IsMakingConnection());
    Ctl(t).TouchBegan(Touch(1, t.GetPosition()));
    Step();
    EXPECT_FALSE(Search(t).isSearchingForConnections);
    EXPECT_FALSE(Ctl(t).IsMakingConnection());
    Ctl(t).TouchEnded(Touch(1, t.GetPosition()));
}

TEST_F(ImpatienceRandomTrackTest, OnlyABlockedTrainSearchesAndOnlyRandomModeRepicks) {
    BuildLevel();
    auto data = std::make_shared<sy::ComponentTrainImpatienceRandomTrackData>();
    data->name = "RandomTrack";
    sy::Train& t = TrainWith(std::make_shared<sy::ComponentControllerData>(), data);
    Step();
    Ctl(t).DoOnImpatienceStartMoving();  // running free on an open track: nothing to do
    EXPECT_FALSE(Search(t).isSearchingForConnections);

    sy::TrainImpatienceRandomTrack& search = Search(t);
    EXPECT_TRUE(search.CanSelectNewTrack());
    search.connectingTo = &B();
    EXPECT_FALSE(search.CanSelectNewTrack());
    data->selectionMode = Mode::Random;
    EXPECT_FALSE(search.CanRandomizeTrack());
    data->randomizeSelectedTrackContinuously = true;
    EXPECT_TRUE(search.CanRandomizeTrack());
    EXPECT_TRUE(search.CanSelectNewTrack());
    EXPECT_EQ(search.GetTrackToConnectTo(), &B()) << "the one track that is not the train's own";
}

}  // namespace
