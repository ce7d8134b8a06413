// The small camera components on the engine's fixed frame clock: the letterbox and pillarbox of the round
// camera's borders, the billboards that keep map labels facing the camera (with their screen-side
// slide), and two focus reactions that overlap on one round camera.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/app/screen.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera.h"
#include "presentation/camera/facing/camera_facing_billboard.h"
#include "presentation/camera/facing/camera_facing_billboard_with_offset.h"
#include "presentation/camera/motion/camera_focus.h"
#include "presentation/camera/motion/camera_keep_within_borders.h"
#include "presentation/camera/motion/juicy_camera.h"
#include "support/engine_fixture.h"
#include "trains/crash/train_collision_data.h"

namespace {

using engine::Vector3;
// The tests count time in frames of this length: 15 frames are a quarter of a second and 60 are
// one second.
constexpr float COMPONENT_FRAME_DT = 1.0f / 60.0f;

// Most tests here set up a camera and a component, run a number of fixed frames and read the
// result from the transforms or the lens. Two skip the frames and call the calculation directly,
// for the viewport and for the side a label slides to. The screen size is shared by all of them
// and is put back after each test.
class CameraComponentsTest : public testing_support::EngineTest {
  protected:
    // The screen size is static and outlives the test's objects, so without this a later test
    // would start with the size this one left.
    void TearDown() override {
        engine::Screen::SetSize(1280, 720);
        EngineTest::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            eng().Frame(COMPONENT_FRAME_DT);
    }
    /// A main camera at `at` looking at the origin.
    engine::Camera& MakeCamera(const Vector3& at) {
        engine::GameObject& go = engine::GameObject::Create("Camera");
        // The billboards below are never handed a camera, so they depend on one being marked as
        // the main camera.
        go.tag = "MainCamera";
        auto& cam = go.AddComponent<engine::Camera>();
        cam.fieldOfView = 40.0f;
        go.transform().SetPosition(at);
        // Turned after it is placed, since the direction to the origin depends on where the camera
        // stands.
        go.transform().LookAt(Vector3(0.0f), Vector3(0.0f, 1.0f, 0.0f));
        return cam;
    }
};

TEST_F(CameraComponentsTest, BordersKeepThePictureBetweenFourThirdsAndNineFourths) {
    struct Case {
        int width, height;
        engine::Rect rect;
        float aspect;
    };
    // At 720x720, a 4:3 picture as wide as the screen is 540 high, 0.75 of the height, and the
    // remaining 0.25 is split into two bars of 0.125. At 2160x720, 2.25 times the height is 1620,
    // again 0.75. In portrait, 540 wide gives 405 high, or 0.5625. An aspect of 0 means that none
    // is forced.
    const Case cases[] = {
        {720, 720, {0.0f, 0.125f, 1.0f, 0.75f}, 4.0f / 3.0f},      // bars above and below, an eighth each
        {2160, 720, {0.125f, 0.0f, 0.75f, 1.0f}, 2.25f},           // bars left and right, an eighth each
        {1280, 720, {0.0f, 0.0f, 1.0f, 1.0f}, 0.0f},               // within the range: the whole screen
        {960, 720, {0.0f, 0.0f, 1.0f, 1.0f}, 0.0f},                // exactly 4:3
        {540, 720, {0.0f, 0.21875f, 1.0f, 0.5625f}, 4.0f / 3.0f},  // portrait
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so the 0 of the unframed cases must have been written
        // by the call.
        float aspect = -1.0f;
        const engine::Rect r = sy::CameraKeepWithinBorders::ViewportFor(c.width, c.height, aspect);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_NEAR(r.x, c.rect.x, 1e-5f);
        EXPECT_NEAR(r.y, c.rect.y, 1e-5f);
        EXPECT_NEAR(r.width, c.rect.width, 1e-5f);
        EXPECT_NEAR(r.height, c.rect.height, 1e-5f);
        EXPECT_NEAR(aspect, c.aspect, 1e-5f);
    }
}

TEST_F(CameraComponentsTest, TheBordersFollowTheScreenAndTheBarsTakeTheCamerasColour) {
    engine::Screen::SetSize(720, 720);
    engine::Camera& cam = MakeCamera({0.0f, 100.0f, -50.0f});
    cam.backgroundColor = engine::Color(0.2f, 0.5f, 0.1f, 1.0f);
    // The next two checks run before any frame, so the framing must already be in place when the
    // component is added.
    auto& borders = cam.gameObject().AddComponent<sy::CameraKeepWithinBorders>();
    EXPECT_NEAR(cam.rect.height, 0.75f, 1e-5f) << "applied at creation";
    EXPECT_NEAR(cam.aspect(), 4.0f / 3.0f, 1e-4f);
    Frames(1);
    engine::Camera* bars = borders.barsCamera();
    ASSERT_NE(bars, nullptr);
    EXPECT_TRUE(bars->isActiveAndEnabled());
    EXPECT_EQ(bars->cullingMask, 0u) << "the bars draw nothing but their clear";
    EXPECT_EQ(bars->backgroundColor, cam.backgroundColor);
    EXPECT_LT(bars->depth, cam.depth) << "cleared before the framed camera draws";
    EXPECT_NEAR(bars->rect.height, 1.0f, 1e-5f);

    // 1280/720 is about 1.78, between 1.33 and 2.25, so the framing has to be undone, the forced
    // aspect included.
    engine::Screen::SetSize(1280, 720);
    Frames(1);
    EXPECT_NEAR(cam.rect.height, 1.0f, 1e-5f);
    EXPECT_NEAR(cam.rect.width, 1.0f, 1e-5f);
    EXPECT_NEAR(cam.aspect(), 1280.0f / 720.0f, 1e-3f) << "the aspect follows the screen again";
    // The bars camera is switched off, not destroyed: the same pointer is used again when the bars
    // return.
    EXPECT_FALSE(bars->isActiveAndEnabled()) << "no bars, nothing to fill";

    engine::Screen::SetSize(2160, 720);
    Frames(1);
    EXPECT_NEAR(cam.rect.x, 0.125f, 1e-5f);
    EXPECT_TRUE(bars->isActiveAndEnabled());
}

TEST_F(CameraComponentsTest, ABillboardTurnsToFaceTheCameraWithTheCamerasUp) {
    engine::Camera& cam = MakeCamera({0.0f, 60.0f, -40.0f});
    engine::GameObject& label = engine::GameObject::Create("Label");
    label.transform().SetPosition({25.0f, 0.0f, 10.0f});
    label.AddComponent<sy::CameraFacingBillboard>();
    Frames(1);
    // Points from the camera to the label. The label's forward runs the same way, away from the
    // camera.
    const Vector3 along = glm::normalize(label.transform().position() - cam.transform().position());
    EXPECT_GT(glm::dot(label.transform().forward(), along), 0.9999f)
        << "its face, on its backward side, is toward the camera";
    EXPECT_NEAR(glm::dot(label.transform().up(), along), 0.0f, 1e-4f);
    // The limit is loose because the label stands off the centre of the view, so its up leans a
    // little from the camera's.
    EXPECT_GT(glm::dot(label.transform().up(), cam.transform().up()), 0.9f);

    // It follows the camera.
    cam.transform().SetPosition({-50.0f, 60.0f, -40.0f});
    cam.transform().LookAt(Vector3(0.0f), Vector3(0.0f, 1.0f, 0.0f));
    Frames(1);
    const Vector3 now = glm::normalize(label.transform().position() - cam.transform().position());
    EXPECT_GT(glm::dot(label.transform().forward(), now), 0.9999f);
}

TEST_F(CameraComponentsTest, AnOffsetBillboardLiesParallelToTheScreenAndSlidesTowardTheEdgeItIsNear) {
    engine::Camera& cam = MakeCamera({0.0f, 0.0f, -100.0f});
    engine::GameObject& anchor = engine::GameObject::Create("Anchor");
    engine::GameObject& go = engine::GameObject::Create("Bubble", &anchor.transform());
    auto& bubble = go.AddComponent<sy::CameraFacingBillboardWithOffset>();
    bubble.offsetForScreenPos = Vector3(4.0f, 2.0f, 1.0f);
    // One second of frames is ten times this, which gives the slide time to settle before it is
    // measured.
    bubble.moveTime = 0.1f;
    Frames(60);
    // Compared with the camera's own forward, not with the line to the label: this billboard lies
    // parallel to the screen wherever it stands.
    EXPECT_GT(glm::dot(go.transform().forward(), cam.transform().forward()), 0.9999f);
    // At the viewport's centre only the depth offset is left.
    EXPECT_NEAR(bubble.prevSideOffset.x, 0.0f, 1e-3f);
    EXPECT_NEAR(bubble.prevSideOffset.y, 0.0f, 1e-3f);
    EXPECT_NEAR(bubble.prevSideOffset.z, 1.0f, 1e-3f);

    // Near the right edge it slides toward +x, the whole offset once past the extents.
    const Vector3 rightEdge = cam.ViewportToWorldPoint({0.95f, 0.5f, 100.0f});
    anchor.transform().SetPosition(rightEdge);
    Frames(60);
    EXPECT_NEAR(bubble.prevSideOffset.x, 4.0f, 1e-2f);
    EXPECT_NEAR(bubble.prevSideOffset.y, 0.0f, 1e-2f);
    // The camera looks along +z with y up, so its right is world +x and the slide can be read
    // straight from the world position.
    EXPECT_NEAR(go.transform().position().x, rightEdge.x + 4.0f, 1e-2f);
}

TEST_F(CameraComponentsTest, TheEightSideSlideKeepsItsSideInTheBandBetweenTheTwoExtents) {
    // Made without a game object: only the calculation and the side it remembers are used.
    sy::CameraFacingBillboardWithOffset b;
    b.offsetForScreenPos = Vector3(3.0f, 2.0f, 0.0f);
    using B = sy::CameraFacingBillboardWithOffset;
    struct Step {
        Vector3 viewport;
        int side;
        Vector3 goal;
    };
    // The order matters, because each step starts from the side the last one left. A distance of
    // 0.2 from the centre keeps MIDDLE in the second step and TOP_LEFT in the fourth; 0.3 is
    // enough to take a side.
    const Step steps[] = {
        {{0.5f, 0.5f, 1.0f}, B::MIDDLE, {0.0f, 0.0f, 0.0f}},
        {{0.3f, 0.5f, 1.0f}, B::MIDDLE, {0.0f, 0.0f, 0.0f}},     // past the inner edge only: stays
        {{0.2f, 0.8f, 1.0f}, B::TOP_LEFT, {-3.0f, 2.0f, 0.0f}},  // past both: taken
        {{0.3f, 0.7f, 1.0f}, B::TOP_LEFT, {-3.0f, 2.0f, 0.0f}},  // back in the band: kept
        {{0.5f, 0.5f, 1.0f}, B::MIDDLE, {0.0f, 0.0f, 0.0f}},     // inside both: dropped
        {{0.9f, 0.1f, 1.0f}, B::BOTTOM_RIGHT, {3.0f, -2.0f, 0.0f}},
    };
    for (const Step& s : steps) {
        // The call also updates currentSide, so it has to come before the side is checked.
        const Vector3 goal = b.GetOffsetForScreenPosEightPosition(s.viewport);
        SCOPED_TRACE(testing::Message() << s.viewport.x << "," << s.viewport.y);
        EXPECT_EQ(b.currentSide, s.side);
        EXPECT_NEAR(goal.x, s.goal.x, 1e-5f);
        EXPECT_NEAR(goal.y, s.goal.y, 1e-5f);
    }
}

TEST_F(CameraComponentsTest, TwoOverlappingFocusesLeaveTheLensAtTheRigsRest) {
    engine::GameObject& round = engine::GameObject::Create("Round");
    engine::GameObject& camGo = engine::GameObject::Create("RoundCamera", &round.transform());
    camGo.tag = "MainCamera";
    auto& cam = camGo.AddComponent<engine::Camera>();
    cam.fieldOfView = 40.0f;
    camGo.transform().SetPosition({0.0f, 500.0f, 0.0f});
    camGo.transform().LookAt(Vector3(0.0f), {0.0f, 0.0f, 1.0f});
    engine::GameObject& rigGo = engine::GameObject::Create("Rig");
    // Inactive while it is put together, so that the rig already has its camera when it wakes.
    rigGo.SetActive(false);
    auto& rig = rigGo.AddComponent<sy::JuicyCamera>();
    rig.camera = &cam;
    rigGo.SetActive(true);
    // Read after the rig is active, so every later check is against the lens the rig took as its
    // rest.
    const float rest = cam.fieldOfView;
    EXPECT_NEAR(rig.restFieldOfView(), rest, 1e-4f);

    // The train focus narrows the lens; the crash focus starts halfway through it and outlasts it.
    engine::GameObject& a = engine::GameObject::Create("TrainFocus");
    auto& first = a.AddComponent<sy::CameraFocusOnTrainCrash>();
    // Half a second is 30 frames, and the second focus below lasts 60. The constant curves hold
    // each lens factor steady, so the value does not depend on the exact frame.
    first.defaultResponse.timeToShake = 0.5f;
    first.defaultResponse.fovMultiply = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.8f);
    engine::GameObject& b = engine::GameObject::Create("CrashFocus");
    auto& second = b.AddComponent<sy::CameraFocusOnTrainCrash>();
    second.defaultResponse.timeToShake = 1.0f;
    second.defaultResponse.fovMultiply = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.9f);
    sy::TrainCollisionData crash;
    first.OnCollision(crash);
    Frames(15);
    ASSERT_NEAR(cam.fieldOfView, rest * 0.8f, 1e-3f);
    second.OnCollision(crash);
    Frames(1);
    // With a rest of 40 the first focus gives 32 and the second must give 36. Scaling the narrowed
    // lens would give 28.8.
    EXPECT_NEAR(cam.fieldOfView, rest * 0.9f, 1e-3f) << "scaled from the rest, not the narrowed lens";
    // The first focus ends near frame 30 and the second near frame 75, so by frame 106 both are
    // over. The one that ends first must not spoil the lens the other one restores.
    Frames(90);
    EXPECT_FALSE(first.isRunning());
    EXPECT_FALSE(second.isRunning());
    EXPECT_NEAR(cam.fieldOfView, rest, 1e-4f);
}

}  // namespace
