// A 3D object inside a UI element sorts like that element: its hit takes the element's draw depth.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/render/view/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_test_scene.h"
#include "ui/input/mixed_physics_raycaster.h"

namespace {

// Casts one ray through a canvas panel and checks the depths reported for two 3D boxes, one
// parented to the panel and one outside the UI. The canvas is laid out first, then a camera with
// the caster is added and a frame is run before the cast.
class MixedRaycasterTest : public ui_test::UiTest {};

TEST_F(MixedRaycasterTest, AHitInsideAPanelTakesThePanelsDepth) {
    // Gives the panel an element drawn before it, so its depth of 2 cannot be confused with the 0
    // of the loose box.
    auto& back = ui_test::Element(*canvasObject, "Back", {0, 0}, {1, 1}, {0, 0});
    back.gameObject().AddComponent<engine::ui::Image>();
    auto& panel = ui_test::Element(*canvasObject, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    auto& panelImage = panel.gameObject().AddComponent<engine::ui::Image>();
    engine::GameObject& model = engine::GameObject::Create("Reward", &panel.transform());
    model.AddComponent<engine::BoxCollider>().size = engine::Vector3(100, 100, 100);
    engine::GameObject& loose = engine::GameObject::Create("Loose");
    // On the same line of sight as the panel's centre, so one ray meets both boxes.
    loose.transform().localPosition = engine::Vector3(640, 360, 300);
    loose.AddComponent<engine::BoxCollider>().size = engine::Vector3(100, 100, 100);
    Update();

    engine::GameObject& camObject = engine::GameObject::Create("Camera");
    camObject.transform().localPosition = engine::Vector3(640, 360, -500);
    camObject.AddComponent<engine::Camera>();
    auto& caster = camObject.AddComponent<sy::MixedPhysicsRaycaster>();
    eng().RunFrames(1);

    EXPECT_EQ(sy::MixedPhysicsRaycaster::AbsoluteDepth(panelImage), 2);
    engine::ui::PointerEventData e;
    e.position = engine::Vector2(640, 360);
    std::vector<engine::ui::RaycastResult> hits;
    caster.Raycast(e, hits);
    ASSERT_EQ(hits.size(), 2u);
    for (const auto& h : hits) {
        // Matched by object, so the order of the hits does not matter.
        if (h.gameObject.Get() == &model)
            EXPECT_EQ(h.depth, 2);
        else
            EXPECT_EQ(h.depth, 0);  // not inside any UI element
    }
}

}  // namespace
