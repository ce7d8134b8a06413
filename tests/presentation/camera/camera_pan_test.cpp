// The free pan camera over a ground box: a drag keeps the grabbed ground point under the pointer, a
// pointer off the ground ends the drag, the camera stays over its limits box, and a zoom onto a location
// is undone (field of view and all) by the next touch.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/screen.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/view/camera.h"
#include "presentation/camera/motion/camera_pan.h"
#include "support/engine_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class CameraPanTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(800, 600);
        engine::GameObject& ground = engine::GameObject::Create("Ground");
        ground.layer = 10;
        auto& groundBox = ground.AddComponent<engine::BoxCollider>();
        groundBox.size = {400.0f, 1.0f, 400.0f};
        groundBox.center = {0.0f, -0.5f, 0.0f};
        engine::GameObject& limits = engine::GameObject::Create("Limits");
        auto& limitBox = limits.AddComponent<engine::BoxCollider>();
        limitBox.size = {40.0f, 1.0f, 40.0f};
        limitBox.isTrigger = true;
        // Straight down from 30 up: the ground point in view is right under the camera.
        engine::GameObject& go = engine::GameObject::Create("Camera");
        go.transform().SetPosition({0.0f, 30.0f, 0.0f});
        go.transform().LookAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
        go.AddComponent<engine::Camera>().fieldOfView = 50.0f;
        pan = &go.AddComponent<sy::CameraPan>();
        pan->worldCollider = &groundBox;
        pan->extents = &limitBox;
        pan->smoothStrength = 0.05f;
        subs += pan->OnCameraZoomedOut.Subscribe([this](sy::CameraPan&) { ++zoomedOut; });
        eng().RunFrames(1);
    }
    /// Frames of `seconds` with the pointer at `screen` (none: released).
    void Hold(const Vector2* screen, float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
            pan->Step(screen, 1.0f / 60.0f);
    }
    sy::CameraPan* pan = nullptr;
    engine::SubscriptionSet subs;
    int zoomedOut = 0;
};

TEST_F(CameraPanTest, ADragKeepsTheGrabbedGroundUnderThePointerWithinTheLimits) {
    const Vector2 press{400.0f, 300.0f};
    Hold(&press, 0.1f);
    // The pointer moves sideways by a tenth of the screen: the camera moves the other way to keep the point
    // under it.
    const Vector2 left{320.0f, 300.0f};
    const Vector3 grabbed = pan->mouseWorldPos;
    Hold(&left, 1.0f);
    const Vector3 moved = pan->transform().position();
    EXPECT_GT(std::abs(moved.x), 1.0f);
    EXPECT_NEAR(pan->mouseWorldPos.x, grabbed.x, 0.05f) << "the grabbed point is under the pointer again";
    EXPECT_NEAR(moved.y, 30.0f, 1e-3f) << "the height stays";
    EXPECT_NEAR(moved.z, 0.0f, 0.05f);
    // A long drag stops at the limits box's edge.
    for (int i = 0; i < 80; ++i) {
        Hold(&press, 0.05f);
        Hold(nullptr, 0.02f);
        Hold(&press, 0.02f);
        Hold(&left, 0.2f);
    }
    EXPECT_LE(std::abs(pan->transform().position().x), 20.0f + 1e-3f);
    EXPECT_GT(std::abs(pan->transform().position().x), 19.0f);
}

TEST_F(CameraPanTest, APointerOffTheGroundEndsTheDrag) {
    const Vector2 press{400.0f, 300.0f};
    Hold(&press, 0.1f);
    EXPECT_TRUE(pan->wasMouseDown);
    pan->worldCollider = nullptr;  // nothing under the pointer any more
    Hold(&press, 0.02f);
    EXPECT_FALSE(pan->wasMouseDown);
}

TEST_F(CameraPanTest, TheNextTouchUndoesAZoomOntoALocation) {
    engine::GameObject& town = engine::GameObject::Create("Town");
    town.transform().SetPosition({5.0f, 12.0f, -4.0f});
    pan->zoomedPerspective = 20.0f;
    pan->ZoomCameraToLocation(town.transform());
    Hold(nullptr, 2.0f);
    EXPECT_NEAR(pan->transform().position().x, 5.0f, 0.05f);
    EXPECT_NEAR(pan->transform().position().y, 12.0f, 0.05f) << "all three coordinates";
    EXPECT_NEAR(pan->camera->fieldOfView, 20.0f, 0.1f);
    const Vector2 touch{400.0f, 300.0f};
    Hold(&touch, 2.0f);
    EXPECT_EQ(zoomedOut, 1);
    EXPECT_FALSE(pan->zoomed);
    EXPECT_NEAR(pan->camera->fieldOfView, 50.0f, 0.1f) << "back to the normal view";
}

}  // namespace
