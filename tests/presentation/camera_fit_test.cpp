// Framing the level: the box fits the screen at every aspect ratio.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/view/camera.h"
#include "presentation/camera_fit_view_to_bounds.h"
#include "support/engine_fixture.h"

namespace {

using engine::Bounds;
using engine::Vector3;
using sy::CameraFit;
using sy::CameraFitViewToBounds;

// Checks how a level's bounding box is framed, in two layers. The first tests call the static
// CameraFit functions with plain numbers and compare the results with trigonometry worked out by
// hand, so they need no scene. The CameraFitScene tests build a camera and a box collider, let
// CameraFitViewToBounds fit one to the other, and judge the result by projecting box corners back
// to the viewport. The constant turns degrees into radians for the expected values.
constexpr float kRad = 3.14159265f / 180.0f;

TEST(CameraFit, DistanceFramesTheBoxDepthAtTheReferenceAngle) {
    // The centre is off the origin on x and z, so a result that forgot to add it would fail.
    const Bounds box({10.0f, 0.0f, -20.0f}, {600.0f, 40.0f, 300.0f});
    const CameraFit fit =
        CameraFit::Compute(box, engine::Quaternion(1, 0, 0, 0), 30.0f, Vector3(0.0f), 0.0f, 1.0f);
    // Half the depth, 150, seen under half the angle, 15 degrees, gives 150 / sin(15°), about
    // 579.6. The sine makes that distance the hypotenuse, and the width of 600 plays no part.
    EXPECT_NEAR(fit.cameraDistance, 150.0f / std::asin(15.0f * kRad), 1e-3f);
    EXPECT_EQ(fit.lookAtPosition, box.center);
    EXPECT_NEAR(fit.cameraPosition.y, box.center.y + fit.cameraDistance, 1e-3f);
    EXPECT_NEAR(fit.cameraPosition.x, box.center.x, 1e-4f);
    // Near plane at the box top, far plane at its bottom.
    EXPECT_NEAR(fit.nearClip, fit.cameraDistance - 20.0f, 1e-3f);
    // With a height of 40 the planes lie 20 either side of the distance, at about 559.6 and 599.6.
    EXPECT_NEAR(fit.farClip, fit.cameraDistance + 20.0f, 1e-3f);
}

TEST(CameraFit, AFlatBoxStillHasDepthBetweenItsClipPlanes) {
    // A height of 0 puts the top and bottom of the box at the same distance. Planes taken from
    // those alone would coincide, and a projection divides by the gap between them.
    const Bounds box(Vector3(0.0f), {100.0f, 0.0f, 100.0f});
    const CameraFit fit =
        CameraFit::Compute(box, engine::Quaternion(1, 0, 0, 0), 30.0f, Vector3(0.0f), 0.0f, 1.0f);
    EXPECT_GT(fit.farClip, fit.nearClip);
}

TEST(CameraFit, ShiftMovesTheLookAtPoint) {
    const Bounds box(Vector3(0.0f), {100.0f, 10.0f, 100.0f});
    const CameraFit fit =
        CameraFit::Compute(box, engine::Quaternion(1, 0, 0, 0), 30.0f, {5.0f, 0.0f, -3.0f}, 0.0f, 1.0f);
    // The box is centred on the origin, so the look-at point equals the shift itself.
    EXPECT_EQ(fit.lookAtPosition, Vector3(5.0f, 0.0f, -3.0f));
}

TEST(CameraFit, FieldOfViewIsTheReferenceUntilTheWidthNeedsMore) {
    // Width term below the depth term on 16:9: exactly the reference angle.
    const Bounds narrow(Vector3(0.0f), {400.0f, 10.0f, 300.0f});
    // The distance comes from the depth alone, so all the aspect ratios below are compared from
    // the same camera position.
    const float d =
        CameraFit::Compute(narrow, engine::Quaternion(1, 0, 0, 0), 30.0f, Vector3(0.0f), 0, 1).cameraDistance;
    EXPECT_NEAR(CameraFit::MinFieldOfView(narrow, d, 16.0f / 9.0f), 30.0f, 1e-3f);
    // The same box on a tall screen needs a wider angle.
    EXPECT_GT(CameraFit::MinFieldOfView(narrow, d, 9.0f / 16.0f), 30.5f);
    // The narrower the screen, the wider the angle: 9:16 must ask for more than 3:4, which shows
    // that the angle follows the aspect and does not jump to one fixed tall-screen value.
    EXPECT_GT(CameraFit::MinFieldOfView(narrow, d, 9.0f / 16.0f),
              CameraFit::MinFieldOfView(narrow, d, 3.0f / 4.0f));
}

class CameraFitScene : public testing_support::EngineTest {};

// The box is on screen, and on the screen's limiting axis it nearly fills it.
TEST_F(CameraFitScene, TheWholeBoxIsOnScreenWideAndTall) {
    struct Case {
        float aspect;
        Vector3 size;
    };
    // The sizes mix wide and deep boxes with wide and tall screens, so that sometimes the width
    // and sometimes the depth is the limiting side.
    for (const Case c : {Case{16.0f / 9.0f, {900, 40, 320}}, Case{21.0f / 9.0f, {900, 40, 320}},
                         Case{4.0f / 3.0f, {900, 40, 320}}, Case{9.0f / 16.0f, {900, 40, 320}},
                         Case{9.0f / 16.0f, {200, 40, 600}}, Case{2.0f, {300, 40, 600}}}) {
        engine::GameObject& camObject = engine::GameObject::Create("Camera");
        camObject.tag = "MainCamera";
        auto& camera = camObject.AddComponent<engine::Camera>();
        camera.aspectOverride = c.aspect;

        engine::GameObject& boxObject = engine::GameObject::Create("Bounds");
        // The object stays inactive while it is put together, so the fitter first wakes with its
        // camera and the collider's size already set. Activating it below is what triggers the
        // fit, as no frame is run before the checks.
        boxObject.SetActive(false);
        auto& collider = boxObject.AddComponent<engine::BoxCollider>();
        collider.center = {50.0f, 0.0f, 30.0f};
        collider.size = c.size;
        auto& fitter = boxObject.AddComponent<CameraFitViewToBounds>();
        fitter._camera = &camera;
        boxObject.SetActive(true);

        EXPECT_FALSE(collider.enabled()) << "the framing box catches no touches";
        const Bounds box = fitter.extents();
        float maxX = 0.0f, maxY = 0.0f;
        // The box's middle plane and everything below it (the level's ground) is on screen.
        for (int i = 0; i < 8; ++i) {
            // The bits of i pick the corner: bit 0 the x side, bit 1 the height, bit 2 the z side.
            // For example, i = 5 gives max x, min y, max z. The upper height is the centre, not
            // the top.
            const Vector3 corner(i & 1 ? box.max().x : box.min().x, i & 2 ? box.center.y : box.min().y,
                                 i & 4 ? box.max().z : box.min().z);
            const Vector3 v = camera.WorldToViewportPoint(corner);
            EXPECT_GE(v.x, -1e-3f) << c.aspect;
            EXPECT_LE(v.x, 1.0f + 1e-3f) << c.aspect;
            EXPECT_GE(v.y, -1e-3f) << c.aspect;
            EXPECT_LE(v.y, 1.0f + 1e-3f) << c.aspect;
            // Offsets are measured from the middle of the viewport, where 0.5 is the edge. The
            // check after the loop therefore asks for more than 0.4, or 80% of the way out, on at
            // least one axis.
            maxX = std::max(maxX, std::abs(v.x - 0.5f));
            maxY = std::max(maxY, std::abs(v.y - 0.5f));
            // The far side of the level (+z) is at the top of the screen, +x on the right.
            if (corner.z == box.max().z) {
                EXPECT_GT(v.y, 0.5f);
            }
            if (corner.x == box.max().x) {
                EXPECT_GT(v.x, 0.5f);
            }
        }
        EXPECT_GT(std::max(maxX, maxY), 0.4f) << "the box fills the screen on one axis, aspect " << c.aspect;

        // Both objects go at once, so the next case does not start with a second camera tagged
        // MainCamera.
        engine::DestroyImmediate(&boxObject);
        engine::DestroyImmediate(&camObject);
    }
}

TEST_F(CameraFitScene, RefitsWhenTheCameraSizeChanges) {
    engine::GameObject& camObject = engine::GameObject::Create("Camera");
    camObject.tag = "MainCamera";
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.aspectOverride = 16.0f / 9.0f;
    engine::GameObject& boxObject = engine::GameObject::Create("Bounds");
    auto& collider = boxObject.AddComponent<engine::BoxCollider>();
    collider.size = {400.0f, 10.0f, 300.0f};
    auto& fitter = boxObject.AddComponent<CameraFitViewToBounds>();
    int fits = 0;
    // Subscribed only after the fitter was added, so a fit made while it woke is not counted.
    auto sub = CameraFitViewToBounds::CameraUpdatedForResolution.Subscribe([&] { ++fits; });
    fitter.FixCamera();
    EXPECT_EQ(fits, 1);
    // Only the remembered width is altered; the mismatch with the real one makes the next frame
    // fit again.
    fitter.previousWidth += 1;  // as if the window had been resized since the fit
    eng().RunFrames(1);
    EXPECT_EQ(fits, 2);
    eng().RunFrames(1);
    // The second fit stored the current width again, so an unchanged screen causes no further
    // fits.
    EXPECT_EQ(fits, 2);
}

}  // namespace
