// What the round view puts on a level: rails, exit signs, the camera's frame, connections, carriages in
// their destination's colour and wrecks in shade.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/view/camera.h"
#include "engine/spline/spline_mesh.h"
#include "engine/text/text_mesh.h"
#include "presentation/camera_fit_view_to_bounds.h"
#include "presentation/round_view.h"
#include "support/played_round.h"
#include "track/track_colours.h"
#include "track/world/level_world_data.h"
#include "trains/carriage/carriage_model.h"
#include "trains/train_fixture.h"

namespace {

using sy::RoundView;

// Puts a camera and a RoundView into the scene before a level exists; each test then builds its
// own level and looks at what the view added to it.
class RoundViewScene : public trains_testing::TrainTest {
  protected:
    void SetUp() override {
        TrainTest::SetUp();
        engine::GameObject& cam = engine::GameObject::Create("Camera");
        // The tag goes with the lookup through Camera::main() in the framing test.
        cam.tag = "MainCamera";
        // A fixed shape keeps the framing independent of any window size.
        cam.AddComponent<engine::Camera>().aspectOverride = 16.0f / 9.0f;
        view = &engine::GameObject::Create("RoundView").AddComponent<RoundView>();
    }
    // Not owned here: the component belongs to the game object made in SetUp.
    RoundView* view = nullptr;
};

TEST_F(RoundViewScene, LevelGetsRailsSignsForItsExitsAndAFramedCamera) {
    sy::LevelWorldData data;
    data.tracks.push_back(track_testing::StraightTrack("A", 0.0f, 100.0f, "L1", "1"));
    data.tracks.push_back(track_testing::StraightTrack("B", -50.0f, 100.0f, "L2", "2"));
    // Closes the left end of B as an exit, so of the four gate names "L2" must be the one without
    // a sign.
    data.tracks[1].leftGate.allowExit = false;
    sy::LevelWorld& world = Build(data);
    ASSERT_TRUE(view->levelShown());
    for (sy::Track* t : world.Tracks()) {
        EXPECT_NE(t->gameObject().GetComponent<engine::MeshRenderer>(), nullptr) << t->ToString();
        EXPECT_NE(t->normalMat, nullptr);
    }
    std::vector<std::string> labels;
    for (engine::TextMesh* text : engine::FindObjectsOfType<engine::TextMesh>())
        labels.push_back(text->text);
    // The order in which the texts are found is not part of the check. Sorted, digits come before
    // letters, hence "1", "2", "L1".
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "L1"})) << "one sign for each end that is an exit";

    auto* fit = engine::FindObjectOfType<sy::CameraFitViewToBounds>();
    ASSERT_NE(fit, nullptr);
    const engine::Bounds box = fit->extents();
    for (sy::Track* t : world.Tracks()) {
        engine::Vector3 sign;
        for (bool right : {false, true}) {
            // The place is used only when the call returns true; the closed left end of B has no
            // sign to frame.
            if (RoundView::ExitSignPlace(*t, right, sign)) {
                EXPECT_TRUE(box.Contains(sign));
            }
        }
    }
    EXPECT_NEAR(engine::Camera::main()->transform().position().x, box.center.x, 1e-3f);
}

TEST_F(RoundViewScene, CarriagesTakeTheirDestinationColourAndAWreckDarkens) {
    sy::LevelWorld& world = BuildTracks(1);
    sy::Train& train = Spawn(Definition(2), *world.Tracks()[0], sy::Heading::Right, "1");
    Step();
    // Asks the same colour table for the train's destination, so the test holds whatever colour
    // the table gives "1".
    const engine::Color colour = RoundView::Colours()->GetDirectionColorForObject(sy::Destination("1"));
    std::vector<sy::Carriage*> carriages = train.carriages();
    ASSERT_EQ(carriages.size(), 2u);
    for (sy::Carriage* c : carriages) {
        auto* model = c->gameObject().GetComponent<sy::CarriageModel>();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->colour(), colour);
        EXPECT_NE(c->gameObject().GetComponent<engine::MeshRenderer>(), nullptr);
    }
    // A crash leaves the carriages without their train.
    sy::Carriage& wreck = *carriages[1];
    // Stands in for a crash by cutting the carriage's link to its train directly; the Step after
    // it gives the view a chance to repaint.
    wreck.SetTrain(nullptr);
    Step();
    const engine::Color shaded = wreck.gameObject().GetComponent<sy::CarriageModel>()->colour();
    // The shade is a factor on each channel of the destination's colour, so a wreck can still be
    // told by its hue.
    EXPECT_NEAR(shaded.r, colour.r * RoundView::WRECK_SHADE, 1e-5f);
    EXPECT_NEAR(shaded.g, colour.g * RoundView::WRECK_SHADE, 1e-5f);
    // Gives the carriage its train back, so that the two agree again before the fixture is torn
    // down.
    wreck.SetTrain(&train);
}

// Raises the spawn event by hand for a train the view already knows. If carriages were added again
// each time, the count would go from 2 to 2 + 3 * 2 = 8.
TEST_F(RoundViewScene, ACarriageThatServesTrainAfterTrainIsKeptOnce) {
    sy::LevelWorld& world = BuildTracks(1);
    sy::Train& train = Spawn(Definition(2), *world.Tracks()[0], sy::Heading::Right, "1");
    Step();
    ASSERT_EQ(view->paintedCarriageCount(), 2u);
    // A pooled carriage comes back with each new train that takes it.
    for (int i = 0; i < 3; ++i)
        testing_support::PlayedRound().trains.OnTrainSpawned.Invoke(train);
    EXPECT_EQ(view->paintedCarriageCount(), 2u);
}

TEST_F(RoundViewScene, ConnectionsGetRails) {
    sy::LevelWorld& world = BuildTracks(2);
    // One frame with the bare level first, then another after connecting, so the connection
    // reaches the view as something laid during play.
    eng().RunFrames(1);
    sy::TrackConnection& c =
        Connect(*world.Tracks()[0], 0.4f, sy::Heading::Right, *world.Tracks()[1], 0.7f, sy::Heading::Right);
    eng().RunFrames(1);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(c.splines.empty());
    for (const auto& ref : c.splines) {
        ASSERT_NE(ref.mesh, nullptr);
        EXPECT_NE(ref.mesh->gameObject().GetComponent<engine::MeshRenderer>(), nullptr);
        EXPECT_NE(ref.mesh->segmentMesh(), nullptr);
        // A renderer alone could still draw nothing, so the built mesh must hold vertices too.
        EXPECT_GT(ref.mesh->mesh()->vertexCount(), 0u);
    }
}

}  // namespace
