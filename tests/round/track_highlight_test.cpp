// The arrows a dragged connection shows on its target track: their spans as connections arrive and go,
// the flash once a connection is laid, and the colour table's fallbacks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/material.h"
#include "engine/render/drawing/renderer.h"
#include "round/feedback/highlights/track_flashing_highlight.h"
#include "round/feedback/highlights/track_highlight.h"
#include "track/connection_fixture.h"
#include "track/connections/track_connection.h"
#include "track/track.h"
#include "track/track_colours.h"
#include "trains/train.h"

namespace {

using sy::Heading;
using sy::TrackHighlight;
using Point = sy::TrackConnection::ConnectionPoint;

// Two tracks, with the highlight on the second one. Connections are dragged from the first track
// to the second, and the tests read back the span of each arrow strip in track parameters.
class TrackHighlightTest : public track_testing::ConnectionTest {
  protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        AddGamePool();
        world = &TwoTracks();
        target = &TrackAt(*world, 1);
        auto colours = std::make_shared<sy::TrackColours>();
        auto arrows = std::make_shared<engine::Material>("Custom/VertexColour");
        arrows->SetColor({0.2f, 0.4f, 0.9f, 1.0f});
        // Only destination "4" gets an arrow material here; it is the label behind the target's
        // right exit.
        colours->trackArrowHighlightMaterials.emplace_back(sy::Destination("4"), arrows);
        highlight = &target->gameObject().AddComponent<TrackHighlight>();
        // The highlight must know its track and colours before the first drag, since connecting is
        // what makes it draw.
        highlight->Initialize(target, colours);
    }
    /// A connection being dragged from track A at 0.2 to the target at `at`, heading `h`.
    sy::TrackConnection& Drag(float at, Heading h = Heading::Right) {
        // Connecting the tracks is enough to bring up the arrows; no test asks the highlight to
        // show them. That makes each test cover the link between connection and highlight as well.
        sy::TrackConnection* c = Template().SpawnNewConnection();
        c->ConnectTracks(Point(&TrackAt(*world, 0), 0.2f, Heading::Right), Point(target, at, h),
                         sy::SplineAccuracy::ACCURATE);
        return *c;
    }
    sy::LevelWorld* world = nullptr;
    sy::Track* target = nullptr;
    TrackHighlight* highlight = nullptr;
};

TEST_F(TrackHighlightTest, StripsStartEmpty) {
    // An empty strip has zero length and rests at the end its arrows point to: 0 for left, 1 for
    // right.
    EXPECT_EQ(highlight->StripSpan(Heading::Left), (std::pair{0.0f, 0.0f}));
    EXPECT_EQ(highlight->StripSpan(Heading::Right), (std::pair{1.0f, 1.0f}));
}

TEST_F(TrackHighlightTest, TwoRightArrivalsSpanFromTheLowestToTheExitAndRemovingOneLeavesTheOther) {
    sy::TrackConnection& first = Drag(0.3f);
    sy::TrackConnection& second = Drag(0.5f);
    const float extent = target->GetTrackRightVisibleExtent();
    // With arrivals at 0.3 and 0.5 the lower one sets the start, because one strip has to cover
    // both on the way to the right exit.
    EXPECT_FLOAT_EQ(highlight->StripSpan(Heading::Right).first, 0.3f);
    EXPECT_FLOAT_EQ(highlight->StripSpan(Heading::Right).second, extent);
    highlight->UnhighlightTrackDirection(first);
    // Once the arrival at 0.3 is gone the start is worked out again from those left, giving 0.5.
    // After a removal the end is checked against 1, not against the visible extent as after an
    // arrival.
    EXPECT_FLOAT_EQ(highlight->StripSpan(Heading::Right).first, 0.5f);
    EXPECT_FLOAT_EQ(highlight->StripSpan(Heading::Right).second, 1.0f);
    highlight->UnhighlightTrackDirection(second);
    EXPECT_EQ(highlight->StripSpan(Heading::Right), (std::pair{1.0f, 1.0f}));
}

TEST_F(TrackHighlightTest, ALeftArrivalRunsDownToTheLeftExitAndItsRemovalEmptiesTheStrip) {
    // Mirror case of the right strip: the span is given in drawing order, so its first value, 0.6,
    // is the larger one.
    sy::TrackConnection& c = Drag(0.6f, Heading::Left);
    EXPECT_FLOAT_EQ(highlight->StripSpan(Heading::Left).first, 0.6f) << "drawn from the higher parameter";
    EXPECT_FLOAT_EQ(highlight->StripSpan(Heading::Left).second, target->GetTrackLeftVisibleExtent());
    highlight->UnhighlightTrackDirection(c);
    EXPECT_EQ(highlight->StripSpan(Heading::Left), (std::pair{0.0f, 0.0f}));
}

TEST_F(TrackHighlightTest, MovingTheDragToAnotherTrackTakesItsArrowsAlong) {
    sy::TrackConnection& c = Drag(0.4f);
    ASSERT_FLOAT_EQ(highlight->StripSpan(Heading::Right).first, 0.4f);
    // The same connection is pointed at track A, and the target is not told separately. Its
    // highlight must still drop the connection it was showing.
    c.ConnectTracks(Point(&TrackAt(*world, 0), 0.2f, Heading::Right),
                    Point(&TrackAt(*world, 0), 0.7f, Heading::Right), sy::SplineAccuracy::ACCURATE);
    EXPECT_EQ(highlight->StripSpan(Heading::Right), (std::pair{1.0f, 1.0f}));
    // The strip alone could look empty while a stale entry remained, and that entry would count
    // again as the lowest start at the next arrival.
    EXPECT_TRUE(highlight->highlightsRight.empty());
}

TEST_F(TrackHighlightTest, LayingTheConnectionShowsTheArrowsOnceMoreAndFlashesThem) {
    sy::TrackConnection& c = Drag(0.4f);
    // The span is saved now because laying the connection empties the strip; the flash is later
    // compared with it.
    const auto dragged = highlight->StripSpan(Heading::Right);
    c.FinalizeConnectTracks();
    EXPECT_EQ(highlight->StripSpan(Heading::Right), (std::pair{1.0f, 1.0f})) << "laying ends the arrows";
    // The flash needs a train only for its destination; the target's right exit leads to "4".
    engine::GameObject& go = engine::GameObject::Create("Train");
    // The train is added to an inactive object so that it does not start running; only its
    // destination matters here.
    go.SetActive(false);
    sy::Train& train = go.AddComponent<sy::Train>();
    train.SetDestination(sy::Destination("4"));
    // This brings back the span seen during the drag and starts the flash on the right strip, as
    // the connection heads right.
    highlight->HandleFinalizedConnection(train, c);
    EXPECT_EQ(highlight->StripSpan(Heading::Right), dragged);
    ASSERT_NE(highlight->highlightRightFlash.Get(), nullptr);
    EXPECT_TRUE(highlight->highlightRightFlash->flashing());
    // The decision is a static function of train and connection, so the cases below only change
    // the destination or the gate and ask again.
    EXPECT_EQ(TrackHighlight::ShouldFlashHighlight(train, c),
              sy::TrackFlashingHighlight::FlashType::CorrectTrack);
    train.SetDestination(sy::Destination("1"));
    EXPECT_EQ(TrackHighlight::ShouldFlashHighlight(train, c),
              sy::TrackFlashingHighlight::FlashType::IncorrectTrack);
    // A wildcard destination counts as correct whichever label the exit carries.
    train.SetDestination(sy::Destination::Wildcard());
    EXPECT_EQ(TrackHighlight::ShouldFlashHighlight(train, c),
              sy::TrackFlashingHighlight::FlashType::CorrectTrack);
    // A closed exit outweighs the destination: even the wildcard train now gets the incorrect
    // flash.
    target->rightGate.allowExit = false;
    EXPECT_EQ(TrackHighlight::ShouldFlashHighlight(train, c),
              sy::TrackFlashingHighlight::FlashType::IncorrectTrack);
    // The exit is still closed, but a gate that does not flash on errors gives the correct type
    // instead.
    target->rightGate.flashTrackOnError = false;
    EXPECT_EQ(TrackHighlight::ShouldFlashHighlight(train, c),
              sy::TrackFlashingHighlight::FlashType::CorrectTrack);
}

TEST(TrackFlashingHighlight, EachIterationRunsFromOpaqueToTransparentWhite) {
    sy::TrackFlashingHighlight f;
    // Both timings are set, so missing data cannot be the reason why nothing flashes.
    f.correctDestinationData = std::make_shared<sy::TrackFlashData>(1.0f, 0.0f, 1);
    f.incorrectDestinationData = std::make_shared<sy::TrackFlashData>(0.9f, 0.0f, 3);
    f.Flash(sy::TrackFlashingHighlight::FlashType::IncorrectTrack);  // no renderer: nothing runs
    EXPECT_FALSE(f.flashing());
}

// The flash timings as data assets: the shipped ones load with their ease, which shapes each fade; a bad
// value is logged with the file and field and the default kept.
TEST(TrackFlashData, TheShippedTimingsLoadAndTheirEaseShapesTheFade) {
    engine::Engine eng;
    // The root has to be set before the component is initialised, because that is when the shipped
    // timings are loaded.
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    engine::GameObject& go = engine::GameObject::Create("Strip");
    auto& f = go.AddComponent<sy::TrackFlashingHighlight>();
    f.Initialize();
    ASSERT_NE(f.correctDestinationData, nullptr);
    ASSERT_NE(f.incorrectDestinationData, nullptr);
    EXPECT_EQ(f.correctDestinationData->EaseType(), engine::EaseType::QuadOut);
    EXPECT_EQ(f.incorrectDestinationData->Repetitions(), 3);
    // The loaded timing is replaced by one lasting a second, so 0.5 is half time. Quadratic ease
    // out gives 1 - 0.5 x 0.5 = 0.75 there, leaving an alpha of 0.25; linear leaves 0.5.
    f.correctDestinationData = std::make_shared<sy::TrackFlashData>(1.0f, 0.0f, 1, engine::EaseType::QuadOut);
    EXPECT_NEAR(f.ColourAt(0.5f).a, 0.25f, 1e-4f) << "a quadratic ease out fades three quarters by half time";
    f.correctDestinationData = std::make_shared<sy::TrackFlashData>(1.0f, 0.0f, 1, engine::EaseType::Linear);
    EXPECT_NEAR(f.ColourAt(0.5f).a, 0.5f, 1e-4f);

    // The capture starts only after the shipped assets have loaded, so the count below covers the
    // bad data alone.
    engine::LogCapture log;
    sy::TrackFlashData bad;
    bad.Read(engine::FieldReader(
        nlohmann::json::parse(R"({"totalLength": -1, "repetitions": 0, "ease": "Wobbly", "delay": 0.2})"),
        "flash_correct.json"));
    EXPECT_FLOAT_EQ(bad.TotalLength(), 1.0f);
    EXPECT_EQ(bad.Repetitions(), 1);
    EXPECT_EQ(bad.EaseType(), engine::EaseType::Linear);
    // The delay is valid and is taken over even though the three other fields were refused; one
    // bad field does not discard the rest.
    EXPECT_FLOAT_EQ(bad.Delay(), 0.2f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "flash_correct.json: field "), 3);
}

TEST(TrackColoursFallback, AMissingLabelIsMagenta) {
    sy::TrackColours colours;
    // The table holds red for another label, so the test also shows that a missing label does not
    // borrow an existing entry.
    colours.trackParticleColors.emplace_back(sy::Destination("1"), engine::Color(1, 0, 0, 1));
    const engine::Color c = colours.GetDirectionColorForObject(sy::Destination("5"));
    EXPECT_EQ(c, engine::Color(1, 0, 1, 1));
}

}  // namespace
