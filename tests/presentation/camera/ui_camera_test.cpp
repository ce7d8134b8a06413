// The round's interface camera and the components that keep a rider's pose: one interface camera per
// round (a second removes itself), the carrying of an object from a world camera's view onto it, its
// fog-free drawing by the real GL device offscreen (kept under artefacts/cameras/), and a sign that keeps
// its world rotation and scale on a turning, growing parent.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/app/screen.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/device/render_settings.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/view/camera.h"
#include "presentation/camera/camera_disable_fog.h"
#include "presentation/camera/facing/keep_consistent_world_rotation.h"
#include "presentation/camera/facing/keep_consistent_world_scale.h"
#include "presentation/camera/ui_camera.h"
#include "round/assembly/round_context.h"
#include "round/crashes/crash_feedback_round.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"
#include "track/track_mesh.h"

namespace {

using engine::Vector3;

// Builds an untagged camera. A test that needs it as the main camera sets the MainCamera tag
// itself.
engine::Camera& MakeCameraAt(const char* name, const Vector3& at, const Vector3& lookAt, float fov) {
    engine::GameObject& go = engine::GameObject::Create(name);
    auto& cam = go.AddComponent<engine::Camera>();
    cam.fieldOfView = fov;
    // The position comes first: LookAt takes the direction from where the object stands at that
    // moment. The up vector is z because most of these cameras look straight down the y axis,
    // where an up of y would leave the roll undefined.
    go.transform().SetPosition(at);
    go.transform().LookAt(lookAt, Vector3(0.0f, 0.0f, 1.0f));
    return cam;
}

class UiCameraTest : public testing_support::EngineTest {};

TEST_F(UiCameraTest, ARoundKeepsItsFirstInterfaceCameraAndTheCrashBadgesFindIt) {
    engine::GameObject& round = engine::GameObject::Create("Round");
    sy::RoundContext& context = sy::RoundContext::On(round);
    auto& feedback = round.AddComponent<sy::CrashFeedbackRound>();
    feedback.SetRound(context);
    EXPECT_EQ(feedback.UiCamera(), nullptr) << "no view, no interface camera";

    engine::Camera& first =
        MakeCameraAt("UI", Vector3(0.0f, -100.0f, 0.0f), Vector3(0.0f, -200.0f, 0.0f), 60);
    auto& firstUi = first.gameObject().AddComponent<sy::UICamera>();
    EXPECT_TRUE(firstUi.RegisterWith(context));
    EXPECT_NE(first.gameObject().GetComponent<sy::CameraDisableFog>(), nullptr) << "it draws without fog";
    engine::Camera& second = MakeCameraAt("UI2", Vector3(0.0f), Vector3(0.0f, -1.0f, 0.0f), 60);
    auto& secondUi = second.gameObject().AddComponent<sy::UICamera>();
    EXPECT_FALSE(secondUi.RegisterWith(context));
    // The removal is deferred, so a frame has to pass before it can be seen. The component alone
    // goes; its game object and camera stay, and secondUi must not be used from here on.
    eng().RunFrames(1);
    EXPECT_EQ(second.gameObject().GetComponent<sy::UICamera>(), nullptr) << "the second removed itself";
    EXPECT_EQ(context.uiCamera(), &first);
    EXPECT_EQ(feedback.UiCamera(), &first);
    // For the camera that already holds the place, the answer is true again, not the refusal a
    // rival gets.
    EXPECT_TRUE(firstUi.RegisterWith(context)) << "registering again is harmless";

    engine::Camera& main = MakeCameraAt("Main", Vector3(0.0f, 50.0f, 0.0f), Vector3(0.0f), 40);
    main.gameObject().tag = "MainCamera";
    EXPECT_EQ(sy::UICamera::SafeGetCamera(context.uiCamera()), &first);
    // Without an interface camera the helper falls back to the camera tagged MainCamera, so its
    // callers still get something to draw with.
    EXPECT_EQ(sy::UICamera::SafeGetCamera(nullptr), &main);
    engine::Destroy(&first.gameObject());
    // The destruction takes effect with this frame. From here first and firstUi refer to destroyed
    // components, and the context must answer null instead of the old pointer.
    eng().RunFrames(1);
    EXPECT_EQ(context.uiCamera(), nullptr) << "a destroyed camera is not handed out";
}

TEST_F(UiCameraTest, AnObjectCarriedOntoTheInterfaceCameraShowsAtTheSamePlaceOnScreen) {
    engine::Screen::SetSize(1280, 720);
    engine::Camera& world = MakeCameraAt("World", Vector3(10.0f, 80.0f, -30.0f), Vector3(0.0f), 30);
    engine::Camera& ui = MakeCameraAt("UI", Vector3(0.0f, -500.0f, 0.0f), Vector3(0.0f, -600.0f, 0.0f), 60);
    engine::GameObject& reward = engine::GameObject::Create("Reward");
    reward.transform().SetPosition({6.0f, 2.0f, 9.0f});
    reward.transform().localScale = Vector3(2.0f);
    // x and y are the place on the screen from 0 to 1, z is the depth in front of the camera, here
    // about 86.6.
    const Vector3 before = world.WorldToViewportPoint(reward.transform().position());

    sy::UICamera::ConvertBetweenCameraSpace(reward.transform(), world, ui);
    EXPECT_EQ(reward.transform().parent(), &ui.transform());
    const Vector3 after = ui.WorldToViewportPoint(reward.transform().position());
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
    EXPECT_NEAR(after.z, before.z, 1e-2f) << "at the same depth";
    // The factor is the ratio of the two angles, 60 / 30 = 2, not of their tangents, so the scale
    // goes from 2 to 4.
    EXPECT_NEAR(reward.transform().localScale.x, 2.0f * 60.0f / 30.0f, 1e-4f) << "scaled by the lenses";

    // Moves the object along its line of sight, which keeps its place on the screen. The scale
    // shrinks with the depth to keep its apparent size: 4 * 20 / 86.6 is about 0.92.
    sy::UICamera::ConvertCameraDepth(reward.transform(), ui, 20.0f);
    const Vector3 near = ui.WorldToViewportPoint(reward.transform().position());
    EXPECT_NEAR(near.x, before.x, 1e-3f);
    EXPECT_NEAR(near.y, before.y, 1e-3f);
    EXPECT_NEAR(near.z, 20.0f, 1e-3f);
    EXPECT_NEAR(reward.transform().localScale.x, 4.0f * 20.0f / before.z, 1e-3f) << "looks as big as before";
}

TEST_F(UiCameraTest, ASignKeepsItsWorldRotationAndScaleOnATurningGrowingParent) {
    engine::GameObject& train = engine::GameObject::Create("Train");
    engine::GameObject& sign = engine::GameObject::Create("Sign", &train.transform());
    const engine::Quaternion flat = engine::Euler(90.0f, 0.0f, 0.0f);
    sign.AddComponent<sy::KeepConsistentWorldRotation>().rotation = flat;
    sign.AddComponent<sy::KeepConsistentWorldScale>().scale = Vector3(1.5f);
    struct Pose {
        Vector3 euler;
        Vector3 scale;
    };
    // No change, a quarter turn with even growth, an odd angle with a different scale on each
    // axis, and a tilt about all three axes. The tilted pose is checked for rotation and parent,
    // not for scale.
    for (const Pose& pose : {Pose{{0, 0, 0}, {1, 1, 1}}, Pose{{0, 90, 0}, {2, 2, 2}},
                             Pose{{0, 217, 0}, {0.5f, 3.0f, 1.0f}}, Pose{{10, -40, 5}, {1, 1, 1}}}) {
        train.transform().SetEulerAngles(pose.euler);
        train.transform().localScale = pose.scale;
        // One frame for each pose: the sign has to be corrected in full in the frame after its
        // parent moves, with no easing.
        eng().RunFrames(1);
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped; a value of 1 means equal.
        EXPECT_GT(std::fabs(glm::dot(sign.transform().rotation(), flat)), 0.9999f) << pose.euler.y;
        const Vector3 s = sign.transform().lossyScale();
        if (pose.euler.x == 0.0f) {
            EXPECT_NEAR(s.x, 1.5f, 1e-3f);
            EXPECT_NEAR(s.y, 1.5f, 1e-3f);
            EXPECT_NEAR(s.z, 1.5f, 1e-3f);
        }
        // Detaching the sign would also keep its world pose. This rules that out: the correction
        // must be made in its local pose.
        EXPECT_EQ(sign.transform().parent(), &train.transform()) << "still riding on the train";
    }
}

// Template arguments of the fixture as well as the screen size, so they must be compile-time
// constants. Both have to agree for viewport places to match picture pixels.
constexpr int FOG_W = 160, FOG_H = 90;

class UiCameraFogPicture
    : public testing_support::OffscreenSceneTest<testing_support::EngineTest, FOG_W, FOG_H> {
  protected:
    void SetUp() override {
        OffscreenSceneTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself before it touches the screen.
        if (IsSkipped()) return;
        engine::Screen::SetSize(FOG_W, FOG_H);
        // A copy by value: the test changes the active settings in place, and they outlive it
        // unless TearDown writes this copy back.
        saved_ = engine::RenderSettings::Active();
    }
    void TearDown() override {
        engine::RenderSettings::Active() = saved_;
        OffscreenSceneTest::TearDown();
    }
    static void Block(const char* name, const Vector3& at, float half, const engine::Color& colour,
                      engine::Transform* parent = nullptr) {
        engine::MeshData box;
        // The vertices are white so that the colour seen in the picture is the one given to the
        // material.
        sy::AppendBox(box, Vector3(-half), Vector3(half), engine::Color::White());
        engine::GameObject& go = engine::GameObject::Create(name, parent);
        go.AddComponent<engine::MeshFilter>().SetMesh(std::make_shared<engine::Mesh>(std::move(box), name));
        auto material = std::make_shared<engine::Material>("Custom/VertexColour");
        material->SetColor(colour);
        go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        // A world position, set after the parent is given, so that a block under a camera still
        // lands on the point that was computed in world space.
        go.transform().SetPosition(at);
    }
    engine::RenderSettings saved_;
};

TEST_F(UiCameraFogPicture, TheInterfaceCameraDrawsItsBadgeClearThroughTheLevelsFog) {
    engine::RenderSettings& s = engine::RenderSettings::Active();
    s.fog = true;
    s.fogMode = engine::FogMode::Linear;
    s.fogColor = {0.6f, 0.6f, 0.65f, 1.0f};
    s.fogStartDistance = 0.0f;
    // The fog grows linearly from 0 to 60 units, so 50 units away it covers 5/6 of a colour. The
    // field's red then comes to about 0.1 / 6 + 0.6 * 5 / 6 = 0.52 and its green to 0.63: greyed,
    // but still greener than red.
    s.fogEndDistance = 60.0f;
    // The world: a green block whose top is 50 units away, mostly lost in the grey fog.
    engine::Camera& main = MakeCameraAt("Main", Vector3(0.0f, 50.0f, 0.0f), Vector3(0.0f), 40);
    main.gameObject().tag = "MainCamera";
    main.backgroundColor = {0.6f, 0.6f, 0.65f, 1.0f};
    Block("Field", Vector3(0.0f, -40.0f, 0.0f), 40.0f, {0.1f, 0.8f, 0.1f, 1.0f});
    // The interface camera far below, with a red badge 50 units in front of it on the left.
    engine::Camera& ui = MakeCameraAt("UI", Vector3(0.0f, -5000.0f, 0.0f), Vector3(0.0f, -5001.0f, 0.0f), 40);
    // Clears the depth and keeps the colours, so the world drawn before stays visible around the
    // badge. The depth of 10 puts this camera after the main one.
    ui.clearFlags = engine::CameraClearFlags::Depth;
    ui.depth = 10.0f;
    ui.gameObject().AddComponent<sy::UICamera>();
    // 0.2 across and 0.5 up is the pixel (32, 45) read below. The field is read at x = 128, on the
    // opposite side and clear of the badge.
    Block("Badge", ui.ViewportToWorldPoint({0.2f, 0.5f, 50.0f}), 4.0f, {0.9f, 0.1f, 0.1f, 1.0f},
          &ui.transform());
    eng().RunFrames(1);

    const engine::Image picture = DrawScene(testing_support::ArtefactPath("cameras", "ui_camera_fog"));
    ASSERT_EQ(picture.width, FOG_W);
    const engine::Color32 badge = picture.GetPixel(FOG_W / 5, FOG_H / 2);
    const engine::Color32 field = picture.GetPixel(FOG_W * 4 / 5, FOG_H / 2);
    // Without fog the red is about 0.9 * 255 = 230. The badge's near face is 46 units away, where
    // the fog would pull red down to about 170 and lift green to about 120, so both limits would
    // fail.
    EXPECT_GT(badge.r, 200) << "the badge keeps its own red";
    EXPECT_LT(badge.g, 50);
    EXPECT_GT(field.r, 100) << "the world behind it is greyed by the fog";
    EXPECT_GT(field.g, field.r);
    // The fog setting is shared by all cameras, so the interface camera may switch it off for its
    // own drawing only.
    EXPECT_TRUE(engine::RenderSettings::Active().fog) << "the scene's fog is put back after the frame";
    EXPECT_TRUE(ui.gameObject().GetComponent<sy::UICamera>()->isRenderingFog());
}

}  // namespace
