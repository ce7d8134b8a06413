// World-following bubbles: placement beside the target, the side kept when bubble and target meet, the
// position test, and keeping clear of cities and of panels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/view/camera.h"
#include "engine/ui/ui_test_scene.h"
#include "ui/bubbles/world_space_circle_follow.h"
#include "ui/bubbles/world_space_follow_container.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using sy::WorldSpaceCircleFollow;

class BubblesTest : public ui_test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::GameObject& camObject = engine::GameObject::Create("MapCamera");
        camera = &camObject.AddComponent<engine::Camera>();
        engine::GameObject& c =
            ui_test::Element(*canvasObject, "Follow", {0, 0}, {1, 1}, {0, 0}).gameObject();
        container = &c.AddComponent<sy::WorldSpaceFollowContainer>();
        target = &engine::GameObject::Create("City").transform();
        Update();
    }
    /// A world point that the camera shows at this viewport point.
    Vector3 At(Vector2 viewport) const { return camera->ViewportToWorldPoint(Vector3(viewport, 20.0f)); }
    WorldSpaceCircleFollow& Bubble(Vector2 startAnchor) {
        engine::GameObject& go = engine::GameObject::Create("Bubble", &container->transform());
        auto& rt = engine::ui::RectTransform::Of(go);
        rt.SetAnchors(startAnchor, startAnchor);
        auto& b = go.AddComponent<WorldSpaceCircleFollow>();
        b.worldCamera = camera;
        b.targetTransform = target;
        b.lerpSpeed = 60.0f;  // one frame covers the whole way at 60 frames per second
        return b;
    }
    Vector2 Anchor(const WorldSpaceCircleFollow& b) const {
        return engine::ui::RectTransform::Of(const_cast<WorldSpaceCircleFollow&>(b).gameObject()).anchorMin();
    }

    engine::Camera* camera = nullptr;
    sy::WorldSpaceFollowContainer* container = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(BubblesTest, ABubbleOnItsTargetKeepsItsLastSideInsteadOfGoingNowhere) {
    target->SetPosition(At({0.5f, 0.5f}));
    auto& b = Bubble({0.0f, 0.0f});  // carried onto the target in its first frame
    eng().RunFrames(1);
    const Vector2 a = Anchor(b);
    EXPECT_FALSE(std::isnan(a.x) || std::isnan(a.y));
    EXPECT_NEAR(a.x, 0.5f, 1e-3f);
    EXPECT_NEAR(a.y, 0.7f, 1e-3f);  // the default side: above, at the far distance for zoom 1
    // The target moves left: the bubble follows, still above it.
    target->SetPosition(At({0.3f, 0.5f}));
    eng().RunFrames(3);
    EXPECT_NEAR(Anchor(b).x, 0.3f, 1e-3f);
    EXPECT_NEAR(Anchor(b).y, 0.7f, 1e-3f);
}

TEST_F(BubblesTest, AWhenOnScreenBubbleShowsOnlyWhileItsTargetIsOffScreen) {
    target->SetPosition(At({0.5f, 0.3f}));
    auto& b = Bubble({0.5f, 0.5f});
    b.hideCircleState = WorldSpaceCircleFollow::HideState::WhenOnScreen;
    eng().RunFrames(2);
    EXPECT_TRUE(b.hiddenDueToPosition());
    EXPECT_FALSE(b.isVisible());
    target->SetPosition(At({1.4f, 0.3f}));  // scrolled off the right edge
    eng().RunFrames(2);
    EXPECT_FALSE(b.hiddenDueToPosition());
    EXPECT_LE(Anchor(b).x, WorldSpaceCircleFollow::VIEWPORT_MAX + 1e-4f);  // clamped inside the screen
    eng().RunFrames(30);
    EXPECT_GT(b.visibilityScale().x, 0.9f);
}

TEST_F(BubblesTest, ABubbleNearACityIsPushedAFifthOfTheOverlapAway) {
    auto& b = Bubble({0.5f, 0.5f});
    const Vector2 pushed = b.AvoidScreenPosition({0.5f, 0.5f}, {0.6f, 0.5f}, 0.2f);
    EXPECT_NEAR(pushed.x, 0.48f, 1e-5f);  // 0.2 x (0.2 - 0.1)
    EXPECT_EQ(b.AvoidScreenPosition({0.5f, 0.5f}, {0.5f, 0.5f}, 0.2f), Vector2(0.5f, 0.5f));
    container->connectedCities = {At({0.6f, 0.5f})};
    EXPECT_NEAR(b.AvoidCities({0.5f, 0.5f}).x, 0.48f, 1e-3f);
}

TEST_F(BubblesTest, APanelAtTheTopPushesBubblesBelowItAndOneAtTheBottomAboveIt) {
    auto& top = ui_test::Element(*canvasObject, "TopBar", {0, 1}, {1, 1}, {0, 144}, {0, 0}, {0.5f, 1.0f});
    auto& bottom = ui_test::Element(*canvasObject, "Drawer", {0, 0}, {1, 0}, {0, 144}, {0, 0}, {0.5f, 0.0f});
    Update();
    container->RegisterOrUpdatePanel(top);
    container->RegisterOrUpdatePanel(bottom);
    // The top bar covers the upper 0.2 of the screen, the drawer the lower 0.2; blockers add 0.025.
    const Vector2 under = container->GetPositionInPanel({0.5f, 0.85f}, 0.05f);
    EXPECT_NEAR(under.y, 0.8f - 0.025f - 0.05f, 1e-4f);
    const Vector2 over = container->GetPositionInPanel({0.5f, 0.1f}, 0.05f);
    EXPECT_NEAR(over.y, 0.2f + 0.025f + 0.05f, 1e-4f);
    container->UnregisterPanel(top);
    EXPECT_NEAR(container->GetPositionInPanel({0.5f, 0.85f}, 0.05f).y, 0.85f, 1e-6f);
}

}  // namespace
