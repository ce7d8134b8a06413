/*
 * Checks what a track answers about itself and the small types that name a place or stretch on it.
 * Queries take a parameter from 0 to 1 along the spline while distances are in world units, and
 * the usual test track is 100 units long, so one unit is 0.01. The answers depend on the gates, on
 * whether the spline is closed, and on the blockages and section modifiers a test sets. Highlights
 * and hidden end caps are counted requests: the look comes back once as many releases as requests
 * have been made. The last tests follow sections, positions and parameters, including after their
 * track is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/screen.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_mesh.h"
#include "track/track_section.h"
#include "track_fixture.h"

using sy::Heading;
using sy::OptionalHeading;
using sy::SectionModifierType;
using sy::Track;

namespace {

// Both helpers build a new level and return its single track, which belongs to that level.
class TrackQueriesTest : public track_testing::TrackTest {
  protected:
    /// One straight track 100 units long (parameter 0.01 = one unit).
    Track& OneTrack(bool rightExit = true) {
        sy::LevelWorldData data;
        data.tracks.push_back(track_testing::StraightTrack("A", 0.0f));
        data.tracks.back().rightGate.allowExit = rightExit;
        return *Build(data).Tracks()[0];
    }
    Track& Loop() {
        sy::LevelWorldData data;
        data.tracks.push_back(track_testing::LoopTrack("Loop"));
        return *Build(data).Tracks()[0];
    }
};

// Gates at 0.1 and 0.9 leave 0.8 × 100 = 80 units between them, whichever way a train runs. A
// train heading Right enters at the left gate and leaves by the right one.
TEST_F(TrackQueriesTest, LengthsOfAStraightTrack) {
    Track& t = OneTrack();
    EXPECT_NEAR(t.FullLength(), 100.0f, 1e-3f);
    EXPECT_NEAR(t.inverseLength(), 0.01f, 1e-6f);
    EXPECT_FLOAT_EQ(t.arrowMeshSize(), 40.0f);
    EXPECT_NEAR(t.CalculateDistanceBetweenGates(Heading::Right), 80.0f, 1e-3f);
    EXPECT_NEAR(t.CalculateDistanceBetweenGates(Heading::Left), 80.0f, 1e-3f);
    EXPECT_EQ(&t.GetEntranceGate(Heading::Right), &t.leftGate);
    EXPECT_EQ(&t.GetExitGate(Heading::Right), &t.rightGate);
    EXPECT_EQ(&t.GetExitGate(Heading::Left), &t.leftGate);
    EXPECT_EQ(t.ToString(), "[Track A z:0]");
}

// With a heading the distance is signed: 0.2 to 0.5 is 30 units forward for Right and 30 backward,
// −30, for Left. An open track cannot wrap, so 0.9 to 0.1 heading Right gives −80.
TEST_F(TrackQueriesTest, DistanceOnAnOpenTrack) {
    Track& t = OneTrack();
    EXPECT_FALSE(t.IsLoopedTrack());
    EXPECT_NEAR(t.CalculateDistanceOnTrack(0.2f, 0.5f, Heading::Right), 30.0f, 1e-3f);
    EXPECT_NEAR(t.CalculateDistanceOnTrack(0.2f, 0.5f, Heading::Left), -30.0f, 1e-3f);
    EXPECT_NEAR(t.CalculateDistanceOnTrack(0.9f, 0.1f, Heading::Right), -80.0f, 1e-3f);
    EXPECT_NEAR(t.CalculateDistanceOnTrack(0.1f, 0.9f), 80.0f, 1e-3f);
}

// From 0.9 heading Right, 0.1 is reached across the seam: 0.1 to the end and 0.1 after it, 0.2 of
// the length. Without a heading the shorter way round is taken, so both orders give the same.
// Lengths are multiples of FullLength because the curve through the corners need not measure
// exactly 400.
TEST_F(TrackQueriesTest, DistanceOnALoopedTrackWrapsRound) {
    Track& t = Loop();
    ASSERT_TRUE(t.IsLoopedTrack());
    const float length = t.FullLength();
    EXPECT_NEAR(t.CalculateDistanceOnTrack(0.9f, 0.1f, Heading::Right), 0.2f * length, 1e-3f);
    EXPECT_NEAR(t.CalculateDistanceOnTrack(0.1f, 0.9f, Heading::Left), 0.2f * length, 1e-3f);
    EXPECT_NEAR(t.CalculateDistanceOnTrack(0.1f, 0.9f), 0.2f * length, 1e-3f);
    EXPECT_NEAR(t.CalculateDistanceOnTrack(0.9f, 0.1f), 0.2f * length, 1e-3f);
    // The loop's gates were given no labels and no exits, yet both checks pass: a looped track
    // needs neither.
    EXPECT_TRUE(t.IsValidExits());
    EXPECT_TRUE(t.ValidateExitLabels());
    EXPECT_NEAR(t.CentreOfLoopedTrack().x, 50.0f, 1e-4f);
    EXPECT_NEAR(t.CentreOfLoopedTrack().z, 50.0f, 1e-4f);
}

// A closed spline alone does not make a looped track; the gates must also sit at its two ends.
// With the right gate at 0.9 it is not looped, and its centre is reported as the zero vector.
TEST_F(TrackQueriesTest, ClosedSplineWithInnerGatesIsNotLooped) {
    sy::LevelWorldData data;
    data.tracks.push_back(track_testing::LoopTrack("Loop"));
    data.tracks.back().rightGate = sy::TrackGate(0.9f, 0.9f);
    Track& t = *Build(data).Tracks()[0];
    EXPECT_FALSE(t.IsLoopedTrack());
    EXPECT_EQ(t.CentreOfLoopedTrack(), engine::Vector3(0.0f));
}

TEST_F(TrackQueriesTest, GateThatAllowsNoExitStopsTrainsOnAnOpenSpline) {
    Track& t = OneTrack(/*rightExit=*/false);
    // The gate sits exactly where a 5-unit move from 0.85 ends.
    const float end = 0.85f + t.inverseLength() * 5.0f;
    // The gate is placed with the result of the same arithmetic as the move, so the 5-unit case
    // below lands on it exactly and not a rounding error to one side.
    t.rightGate.SetStandardDistanceOnTrack(end);
    float block = -1.0f;
    EXPECT_TRUE(t.IsBlocked(0.85f, Heading::Right, 6.0f, block));
    EXPECT_FLOAT_EQ(block, end);
    // Ending exactly on the gate is not past it.
    block = -1.0f;
    // The −1 put into `block` shows that a free move leaves the output untouched; its value means
    // something only when IsBlocked returns true.
    EXPECT_FALSE(t.IsBlocked(0.85f, Heading::Right, 5.0f, block));
    EXPECT_FLOAT_EQ(block, -1.0f);
    // The other way is free: the left gate allows exit.
    EXPECT_FALSE(t.IsBlocked(0.15f, Heading::Left, 30.0f, block));
}

// A move of 40 units from 0.89 runs over the gate at 0.9, which allows no exit. It still counts as
// free because the spline is closed, even though this track is not a looped one.
TEST_F(TrackQueriesTest, ClosedSplineIgnoresGates) {
    sy::LevelWorldData data;
    data.tracks.push_back(track_testing::LoopTrack("Loop"));
    data.tracks.back().rightGate = sy::TrackGate(0.9f, 0.9f);
    data.tracks.back().rightGate.allowExit = false;
    Track& t = *Build(data).Tracks()[0];
    float block = -1.0f;
    EXPECT_FALSE(t.IsBlocked(0.89f, Heading::Right, 40.0f, block));
}

TEST_F(TrackQueriesTest, BlockagesStopTheHeadingsTheyFace) {
    Track& t = OneTrack();
    // One blockage at 0.5 with radius 10 units (0.1 of the track), facing each way in turn.
    struct Case {
        OptionalHeading direction;
        Heading heading;
        float from;
        float distance;
        bool blocked;
        float blockAt;
    };
    const std::vector<Case> cases = {
        {OptionalHeading::None, Heading::Right, 0.3f, 20.0f, true, 0.4f},  // meets the edge 0.1 before b
        {OptionalHeading::None, Heading::Right, 0.3f, 5.0f, false, 0.0f},  // stops short of the edge
        {OptionalHeading::None, Heading::Left, 0.7f, 20.0f, true, 0.6f},   // the edge past b for Left
        {OptionalHeading::Left, Heading::Right, 0.3f, 20.0f, true, 0.4f},  // Left-facing stops Right
        {OptionalHeading::Left, Heading::Left, 0.7f, 20.0f, false, 0.0f},  // …and lets Left through
        {OptionalHeading::Right, Heading::Left, 0.7f, 20.0f, true, 0.6f},  // Right-facing stops Left
        {OptionalHeading::Right, Heading::Right, 0.3f, 20.0f, false, 0.0f},
    };
    // Assigning a new list replaces the blockage of the case before, so one blockage stands at a
    // time. Its edge is 10 / 100 = 0.1 before the centre as the train meets it: 0.4 for Right and
    // 0.6 for Left. A move of 5 units from 0.3 ends at 0.35 and does not reach it.
    for (const Case& c : cases) {
        t.blockages = {Track::Blockage{0.5f, 10.0f, c.direction}};
        float block = -1.0f;
        EXPECT_EQ(t.IsBlocked(c.from, c.heading, c.distance, block), c.blocked)
            << static_cast<int>(c.direction) << " " << static_cast<int>(c.heading);
        if (c.blocked) {
            EXPECT_NEAR(block, c.blockAt, 1e-4f);
        }
    }
}

// At 0.5 both uniform sections apply: 0.5 × 0.8 = 0.4. Where no section lies the factor is 1. The
// directional section uses its first factor for trains going its own way, Left, and the reverse
// factor for those going Right.
TEST_F(TrackQueriesTest, OverlappingSpeedModifiersMultiply) {
    Track& t = OneTrack();
    sy::TrackSectionModifier a;
    a.type = SectionModifierType::UNIFORM_SPEED;
    a.range = sy::FloatRange(0.2f, 0.6f);
    a.speedModifier = 0.5f;
    sy::TrackSectionModifier b = a;
    b.range = sy::FloatRange(0.4f, 0.8f);
    b.speedModifier = 0.8f;
    sy::TrackSectionModifier directional;
    directional.type = SectionModifierType::DIRECTIONAL_SPEED;
    directional.range = sy::FloatRange(0.85f, 0.95f);
    directional.direction = Heading::Left;
    directional.speedModifier = 2.0f;
    directional.reverseSpeedModifier = 0.25f;
    t.trackSections = {a, b, directional};

    EXPECT_FLOAT_EQ(t.SpeedModifier(0.5f, Heading::Right), 0.4f);
    EXPECT_FLOAT_EQ(t.SpeedModifier(0.3f, Heading::Right), 0.5f);
    EXPECT_FLOAT_EQ(t.SpeedModifier(0.7f, Heading::Left), 0.8f);
    EXPECT_FLOAT_EQ(t.SpeedModifier(0.1f, Heading::Right), 1.0f);
    EXPECT_FLOAT_EQ(t.SpeedModifier(0.6f, Heading::Right), 0.4f);  // range ends are inside
    EXPECT_FLOAT_EQ(t.SpeedModifier(0.9f, Heading::Left), 2.0f);
    EXPECT_FLOAT_EQ(t.SpeedModifier(0.9f, Heading::Right), 0.25f);
}

// The four sections do not overlap, so each answer comes from one type. NO_CONNECTION bars both
// ends of a connection, the IN type only one arriving, the OUT type only one leaving. Stopping is
// a separate matter, and 0.9 lies in no section at all.
TEST_F(TrackQueriesTest, ConnectionAndStoppingSections) {
    Track& t = OneTrack();
    auto section = [](SectionModifierType type, float from, float to) {
        sy::TrackSectionModifier m;
        m.type = type;
        m.range = sy::FloatRange(from, to);
        return m;
    };
    t.trackSections = {section(SectionModifierType::NO_CONNECTION, 0.1f, 0.2f),
                       section(SectionModifierType::NO_CONNECTION_IN, 0.3f, 0.4f),
                       section(SectionModifierType::NO_CONNECTION_OUT, 0.5f, 0.6f),
                       section(SectionModifierType::NO_STOPPING, 0.7f, 0.8f)};
    EXPECT_FALSE(t.IsConnectableTo(0.15f));
    EXPECT_FALSE(t.IsConnectableFrom(0.15f));
    EXPECT_FALSE(t.IsConnectableTo(0.35f));
    EXPECT_TRUE(t.IsConnectableFrom(0.35f));
    EXPECT_TRUE(t.IsConnectableTo(0.55f));
    EXPECT_FALSE(t.IsConnectableFrom(0.55f));
    EXPECT_FALSE(t.CanStopAtPositionOnTrack(0.75f, Heading::Left));
    EXPECT_TRUE(t.CanStopAtPositionOnTrack(0.65f, Heading::Left));
    EXPECT_TRUE(t.TrackSectionContainsType(0.75f, SectionModifierType::NO_STOPPING));
    EXPECT_TRUE(t.IsConnectableTo(0.9f));
}

TEST_F(TrackQueriesTest, SectionContainPoint) {
    EXPECT_TRUE(Track::SectionContainPoint(0.3f, 0.6f, Heading::Right, 0.5f, 0.1f));
    EXPECT_FALSE(Track::SectionContainPoint(0.5f, 0.6f, Heading::Right, 0.5f, 0.1f));
    EXPECT_TRUE(Track::SectionContainPoint(0.45f, 0.6f, Heading::Left, 0.5f, 0.1f));
    EXPECT_FALSE(Track::SectionContainPoint(0.2f, 0.4f, Heading::Left, 0.5f, 0.1f));
}

// A ratio of 2 already switches to the extended gate places and 1.99 switches back, so the mode
// can change both ways on a level that is already built.
TEST_F(TrackQueriesTest, ExtendedModeFollowsTheAspectRatio) {
    sy::LevelWorld& w = BuildTracks(2);
    Track& t = *w.Tracks()[0];
    w.ApplyAspectRatio(2.0f);
    EXPECT_TRUE(t.useExtendedTrackLength);
    EXPECT_FLOAT_EQ(t.leftGate.distanceOnTrack(), 0.05f);
    EXPECT_FLOAT_EQ(t.rightGate.distanceOnTrack(), 0.95f);
    w.ApplyAspectRatio(1.99f);
    EXPECT_FALSE(t.useExtendedTrackLength);
    EXPECT_FLOAT_EQ(t.leftGate.distanceOnTrack(), 0.1f);
}

TEST_F(TrackQueriesTest, ANewWorldTakesTheScreensAspectRatio) {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // The ratio is taken when a level is built, so the size has to be set before each build: 2340
    // / 1080 is about 2.17 and extended, 1280 / 720 about 1.78 and not.
    engine::Screen::SetSize(2340, 1080);
    sy::LevelWorld& wide = BuildTracks(1);
    engine::Screen::SetSize(1280, 720);
    sy::LevelWorld& normal = BuildTracks(1);
    // The screen size is shared by the whole process. It is put back before the checks so that
    // later tests find the size they expect.
    engine::Screen::SetSize(width, height);
    EXPECT_TRUE(wide.Tracks()[0]->useExtendedTrackLength);
    EXPECT_FALSE(normal.Tracks()[0]->useExtendedTrackLength);
}

// A gate that lets trains out needs a label, and closing its exit removes that need. It also takes
// away the one place the right gate's trains could go, so the labels are valid while the exits are
// not.
TEST_F(TrackQueriesTest, ExitValidity) {
    sy::LevelWorldData data;
    data.tracks.push_back(track_testing::StraightTrack("A", 0.0f, 100.0f, "", "1"));
    data.tracks.back().leftGate.allowEntrances = false;
    Track& t = *Build(data).Tracks()[0];
    EXPECT_FALSE(t.ValidateExitLabels());  // the left gate allows exit but has no label
    t.leftGate.allowExit = false;
    EXPECT_TRUE(t.ValidateExitLabels());
    // The right gate's trains head Left; the only left exit was just closed.
    t.FixExits();
    EXPECT_TRUE(t.rightGate.potentialExits.empty());
    EXPECT_FALSE(t.IsValidExits());
}

TEST_F(TrackQueriesTest, HighlightIsCounted) {
    Track& t = OneTrack();
    auto& renderer = t.gameObject().AddComponent<engine::MeshRenderer>();
    auto normal = std::make_shared<engine::Material>();
    auto left = std::make_shared<engine::Material>();
    auto right = std::make_shared<engine::Material>();
    renderer.SetSharedMaterial(normal);
    t.normalMat = normal;
    t.leftHeadingHighlightMat = left;
    t.rightHeadingHighlightMat = right;

    t.HighlightTrack(Heading::Left);
    // The second highlight only raises the count; the material of the first, Left, stays on until
    // both are released.
    t.HighlightTrack(Heading::Right);
    EXPECT_EQ(renderer.sharedMaterial(), left);
    t.transform().localPosition = engine::Vector3(0, 3, 0);  // a hover offset while selected
    // The first release must not restore anything, as one request still stands. The second brings
    // back the normal material and also resets the place to the initial one, undoing the hover
    // offset.
    t.UnhighlightTrack();
    EXPECT_EQ(renderer.sharedMaterial(), left);
    t.UnhighlightTrack();
    EXPECT_EQ(renderer.sharedMaterial(), normal);
    EXPECT_EQ(t.transform().localPosition, t.initialPosition);

    engine::LogCapture log;
    // A release without a highlight leaves the count at 0. If it fell to −1, the next highlight
    // would bring it to 0 and would not be seen as the first, so the right material would not be
    // applied.
    t.UnhighlightTrack();
    EXPECT_EQ(t.highlightCount(), 0);
    t.HighlightTrack(Heading::Right);
    EXPECT_EQ(renderer.sharedMaterial(), right);
}

TEST_F(TrackQueriesTest, EndCapsAreHiddenWhileAnyRequestIsOutstanding) {
    sy::LevelWorldData data;
    data.tracks.push_back(track_testing::StraightTrack("A", 0.0f, 400.0f));
    // Built without the fixture's frame, because the caps must be on the spline mesh before the
    // track sets itself up and takes them over as its own.
    sy::LevelWorld& w = sy::LevelWorldBuilder::Build(data);
    Track& t = *w.Tracks()[0];
    auto cap = std::make_shared<engine::Mesh>(engine::MeshData{}, "cap");
    t.GetComponent<engine::SplineMesh>()->SetStartCapMesh(cap);
    t.GetComponent<engine::SplineMesh>()->SetEndCapMesh(cap);
    eng().Frame(1.0 / 60.0);
    ASSERT_EQ(t.endCapMesh, cap);
    engine::SplineMesh& mesh = *t.splineMesh;

    // Two hides need two shows: after the first show the cap is still gone. The start cap is
    // counted apart from the end cap and stays visible throughout.
    t.HideEndCap(Track::EndCap::End);
    t.HideEndCap(Track::EndCap::End);
    EXPECT_EQ(mesh.endCapMesh(), nullptr);
    EXPECT_EQ(mesh.startCapMesh(), cap);
    t.ShowEndCap(Track::EndCap::End);
    EXPECT_EQ(mesh.endCapMesh(), nullptr);
    t.ShowEndCap(Track::EndCap::End);
    EXPECT_EQ(mesh.endCapMesh(), cap);

    engine::LogCapture log;
    // A show too many keeps the count at 0, so the single hide after it takes effect at once.
    t.ShowEndCap(Track::EndCap::End);
    EXPECT_EQ(t.endCapHideCount(), 0);
    t.HideEndCap(Track::EndCap::End);
    EXPECT_EQ(mesh.endCapMesh(), nullptr);
}

TEST_F(TrackQueriesTest, DrawnSpanUsesExtendedGatesExitExtraAndCaps) {
    sy::LevelWorldData data;
    data.tracks.push_back(track_testing::StraightTrack("A", 0.0f, 400.0f));
    data.tracks.back().rightGate.allowExit = false;
    Track& t = *Build(data).Tracks()[0];
    // Left: 0.05 − 40/400 = −0.05 → 0; right: 0.95 with no exit extra and no cap.
    EXPECT_FLOAT_EQ(t.VisibleLeftLimit(), 0.0f);
    EXPECT_NEAR(t.VisibleRightLimit(), 0.95f, 1e-5f);
    t.UpdateSplineAndMesh();
    // The drawn span is 0 to 0.95 of 400 units, or 380. Divided by the mesh size of 32 that is
    // 11.875, rounded to 12 segments.
    EXPECT_NEAR(t.visibleLength, 380.0f, 1e-2f);
    EXPECT_NEAR(t.splineMesh->segmentEnd(), 0.95f, 1e-5f);
    EXPECT_EQ(t.splineMesh->segmentCount(), 12);  // round(380 / 32)
    EXPECT_NEAR(t.GetTrackLeftVisibleExtent(), 0.0f, 1e-5f);
    // The visible extent follows the gate's place in the current mode, 0.9, while the drawn span
    // above goes out to the extended place, 0.95.
    EXPECT_NEAR(t.GetTrackRightVisibleExtent(), 0.9f, 1e-5f);
}

TEST_F(TrackQueriesTest, CapForAPointIsTheNearerEnd) {
    sy::LevelWorldData data;
    data.tracks.push_back(track_testing::StraightTrack("A", 0.0f));
    // With the left gate at 0.3 and the right one at 0.9, the middle between the gates is 0.6. The
    // point 0.55 tells this apart from the middle of the spline, 0.5: it is past that one but
    // still nearer the start. The middle itself goes to End.
    data.tracks.back().leftGate = sy::TrackGate(0.3f, 0.3f);
    Track& t = *Build(data).Tracks()[0];
    EXPECT_EQ(t.GetCapForPoint(0.3f), Track::EndCap::Start);
    EXPECT_EQ(t.GetCapForPoint(0.55f), Track::EndCap::Start);
    EXPECT_EQ(t.GetCapForPoint(0.6f), Track::EndCap::End);
    EXPECT_EQ(t.GetCapForPoint(0.9f), Track::EndCap::End);
}

TEST_F(TrackQueriesTest, SectionsOfARoute) {
    Track& t = OneTrack();
    // The direction comes from the order of the ends: from 0.2 to 0.6 is Right. That is 40 units,
    // of which 10 remain at 0.5. The sign passed to IsPastSection is the way of travel, so 0.61 is
    // past the section going up and 0.19 going down.
    sy::TrackSection s(&t, 0.2f, 0.6f);
    EXPECT_EQ(s.heading(), Heading::Right);
    EXPECT_NEAR(s.SectionLength(), 40.0f, 1e-3f);
    EXPECT_NEAR(s.LengthRemaining(0.5f), 10.0f, 1e-3f);
    EXPECT_TRUE(s.ContainsPoint(0.6f));
    EXPECT_TRUE(s.IsPastSection(0.61f, 1.0f));
    EXPECT_TRUE(s.IsPastSection(0.19f, -1.0f));
    EXPECT_NEAR(s.NormalisedDistanceOutsideSection(0.7f, 1.0f), 0.1f, 1e-6f);
    EXPECT_TRUE(s.IsExitable());
    EXPECT_FALSE(s.isLoopingTrack());
    EXPECT_EQ(s.ToString(), "[TrackSection A: from=0.2, to=0.6, d=1, L=100]");

    // An end behind the start keeps the direction and one world unit of length.
    s.SetEndPoint(0.1f);
    EXPECT_NEAR(s.to, 0.21f, 1e-6f);
    EXPECT_EQ(s.heading(), Heading::Right);
    sy::TrackSection back(&t, 0.6f, 0.2f);
    // For a section heading Left, 0.7 lies behind the start at 0.6, so the end is held one unit
    // ahead, at 0.6 − 0.01 = 0.59. An end that lies ahead, such as 0.3, is taken as given.
    back.SetEndPoint(0.7f);
    EXPECT_NEAR(back.to, 0.59f, 1e-6f);
    EXPECT_EQ(back.heading(), Heading::Left);
    back.SetEndPoint(0.3f);
    EXPECT_FLOAT_EQ(back.to, 0.3f);

    // The lap covers the whole track in the section's own direction, so for Left it runs from 1
    // down to 0.
    const sy::TrackSection lap = back.CloneAsLoopedTrack();
    EXPECT_FLOAT_EQ(lap.from, 1.0f);
    EXPECT_FLOAT_EQ(lap.to, 0.0f);
    const sy::TrackPosition p = back.GetTrackPosition(0.5f);
    EXPECT_EQ(p.track, &t);
    EXPECT_EQ(p.heading, Heading::Left);
    EXPECT_NEAR(p.Position().x, 0.0f, 1e-3f);
}

TEST_F(TrackQueriesTest, PlacesOnADestroyedTrackKnowTheTrackIsGone) {
    Track& t = OneTrack();
    const sy::TrackSection s(&t, 0.2f, 0.6f);
    const sy::TrackPosition p = s.GetTrackPosition(0.5f);
    const sy::TrackParameter param(&t, 0.25f);
    // The track is destroyed at once, not at the end of a frame, so the queries below already meet
    // a dead one.
    engine::DestroyImmediate(&t.gameObject());

    // The places keep naming a track, but read nothing through it.
    EXPECT_TRUE(s.track.IsSet());
    // IsSet and IsAlive differ here: the section was given a track, but that track no longer
    // exists. Lengths and parameters then read 0, positions the zero vector, and yes-or-no queries
    // false.
    EXPECT_FALSE(s.track.IsAlive());
    EXPECT_FLOAT_EQ(s.FullLength(), 0.0f);
    EXPECT_FALSE(s.IsExitable());
    EXPECT_FALSE(s.isLoopingTrack());
    EXPECT_EQ(p.Position(), engine::Vector3(0.0f));
    EXPECT_EQ(param.track(), nullptr);
    EXPECT_FLOAT_EQ(param.NormalizedParameter(), 0.0f);
}

// 0.25 of 100 units from x = −50 is x = −25. The parameter is converted on the way in and must
// come back unchanged within rounding.
TEST_F(TrackQueriesTest, TrackParameterRoundTrips) {
    Track& t = OneTrack();
    const sy::TrackParameter p(&t, 0.25f);
    EXPECT_NEAR(p.NormalizedParameter(), 0.25f, 1e-5f);
    EXPECT_NEAR(p.GetPosition().x, -25.0f, 1e-3f);
    EXPECT_EQ(p.track(), &t);
}

}  // namespace
