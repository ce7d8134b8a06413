// The developer's object toggle: one child shows at a time. A child switched off behind its back is
// selected again as the only one, a child switched on joins the record, a change in the number of children
// rebuilds the record from them, and the on-screen buttons (one per child, at the screen's right) select
// their child when pressed.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "presentation/debug/game_object_toggle.h"
#include "support/engine_fixture.h"

namespace {

class GameObjectToggleTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& parent = engine::GameObject::Create("Boats");
        for (const char* name : {"Ferry", "Yacht", "Skiff"})
            children.push_back(&engine::GameObject::Create(name, &parent.transform()));
        toggle = &parent.AddComponent<sy::GameObjectToggle>();
        eng().RunFrames(1);
    }
    std::vector<bool> Active() const {
        std::vector<bool> out;
        for (const engine::GameObject* c : children)
            out.push_back(c->activeSelf());
        return out;
    }
    std::vector<engine::GameObject*> children;
    sy::GameObjectToggle* toggle = nullptr;
};

TEST_F(GameObjectToggleTest, AChildSwitchedOffIsSelectedAsTheOnlyOne) {
    EXPECT_EQ(toggle->toggleSettings, (std::vector<bool>{true, true, true})) << "recorded from the children";
    toggle->SelectObject(1);
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
    children[2]->SetActive(true);  // switched on by hand: recorded
    eng().RunFrames(1);
    EXPECT_EQ(toggle->toggleSettings, (std::vector<bool>{false, true, true}));
    children[2]->SetActive(false);  // a recorded child switched off: it becomes the only one
    eng().RunFrames(1);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, true}));
    engine::GameObject::Create("Steamer", &toggle->transform());
    eng().RunFrames(1);
    EXPECT_EQ(toggle->toggleSettings.size(), 4u) << "rebuilt for the new child";
}

TEST_F(GameObjectToggleTest, TheButtonsSelectTheirChild) {
    toggle->SetGUIEnabled(true);
    ASSERT_NE(toggle->gui(), nullptr);
    engine::Transform& column = toggle->gui()->transform();
    ASSERT_EQ(column.childCount(), 3);
    const auto& second = engine::ui::RectTransform::Of(column.GetChild(1)->gameObject());
    EXPECT_NEAR(second.anchorMin().x, 0.82f, 1e-5f);
    EXPECT_NEAR(second.anchorMax().x, 0.98f, 1e-5f);
    EXPECT_NEAR(second.anchorMax().y, 1.0f - 0.36f, 1e-5f) << "0.06 of the height under the first";
    EXPECT_EQ(column.GetChild(1)->gameObject().name, "Yacht");
    column.GetChild(2)->gameObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, true}));
    toggle->SetGUIEnabled(false);
    EXPECT_EQ(toggle->gui(), nullptr);
}

}  // namespace
