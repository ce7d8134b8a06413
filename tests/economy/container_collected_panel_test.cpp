// The panel that catches a container claimed in a round: it starts closed, grows to its authored size
// around the caught container, holds it still in its attach point, and shrinks back when the round's
// count-up takes it.
#include <gtest/gtest.h>

#include "economy/shop/container_collected_panel.h"
#include "economy_fixture.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/layout/layout_element.h"
#include "round/assembly/round_context.h"
#include "round/cargo/container_cargo_object.h"
#include "round/cargo/container_collection_manager.h"
#include "trains/carriage/carriage.h"

namespace {

using namespace sy::economy;
using economy_test::EconomyTest;

// Takes a panel through a container claim and reads the outcome from its LayoutElement, the
// container's transform and the Rigidbody. CollectContainer is the link between the two objects:
// no test hands the container to the panel, so the panel has to exist before the claim is made.
// MakePanel fills layout and MakeContainer fills body, and each pointer is null until its maker
// has run.
class ContainerCollectedPanelTest : public EconomyTest {
  protected:
    /// A panel in a round's scene (it hears the round's containers).
    ContainerCollectedPanel& MakePanel() {
        sy::RoundContext::On(engine::GameObject::Create("Round"));
        engine::GameObject& canvas = MakeCanvas(400, 300);
        engine::GameObject& go = engine::GameObject::Create("ContainerPanel", &canvas.transform());
        go.layer = engine::ui::UI_LAYER;
        layout = &go.AddComponent<engine::ui::LayoutElement>();
        layout->minW = 120.0f;
        layout->minH = 90.0f;
        auto& panel = go.AddComponent<ContainerCollectedPanel>();
        // The first test reads the closed size straight after this call, so the panel gets a frame
        // to start up. The authored 120 x 90 is then found in containerUiPanelSize, while the
        // layout element itself reads 0 x 0.
        eng().Frame(1.0 / 60);
        return panel;
    }
    sy::ContainerCargoObject& MakeContainer() {
        engine::GameObject& go = engine::GameObject::Create("Container");
        // Position and scale start away from the values checked after the catch: an offset about
        // 3.74 long must shrink to 0, and a scale of 0.5 must grow to 1.
        go.transform().localPosition = {3.0f, 1.0f, -2.0f};
        go.transform().localScale = engine::Vector3(0.5f);
        body = &go.AddComponent<engine::Rigidbody>();
        return go.AddComponent<sy::ContainerCargoObject>();
    }
    engine::Vector2 Size() const { return {layout->minW, layout->minH}; }
    engine::ui::LayoutElement* layout = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_F(ContainerCollectedPanelTest, AClaimedContainerLandsInThePanelWhichGrowsAndShrinksAgain) {
    ContainerCollectedPanel& panel = MakePanel();
    EXPECT_EQ(Size(), engine::Vector2(0.0f, 0.0f));  // starts closed
    EXPECT_EQ(panel.containerUiPanelSize(), engine::Vector2(120.0f, 90.0f));
    EXPECT_FALSE(panel.HasContainerObject());

    sy::ContainerCargoObject& container = MakeContainer();
    sy::ContainerCollectionManager::CollectContainer(container);
    ASSERT_TRUE(panel.HasContainerObject());
    EXPECT_EQ(container.transform().parent(), &panel.transform());
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(body->useGravity);
    // Eight frames, about 0.13 s at 60 a second, fall inside the growth. A panel that jumped to
    // full size would fail the strict upper bound of 120.
    eng().RunFrames(8);
    const engine::Vector2 halfway = Size();
    EXPECT_GT(halfway.x, 0.0f);
    EXPECT_LT(halfway.x, 120.0f);
    eng().RunFrames(60);
    EXPECT_EQ(Size(), engine::Vector2(120.0f, 90.0f));
    EXPECT_FALSE(panel.IsMoving());
    EXPECT_NEAR(glm::length(container.transform().localPosition), 0.0f, 1e-4f);
    EXPECT_NEAR(container.transform().localScale.x, 1.0f, 1e-4f);

    // Gravity does not move a kinematic body, so switching gravity on must also release the
    // kinematic hold set by the catch.
    panel.SetContainerGravity(true);
    EXPECT_FALSE(body->isKinematic);
    // Taking hands the container over once: this call returns it and empties the panel, and the
    // next returns null. The shrink follows from the take with no further call.
    EXPECT_EQ(panel.TakeContainerObject(), &container);
    EXPECT_FALSE(panel.HasContainerObject());
    EXPECT_EQ(panel.TakeContainerObject(), nullptr);
    eng().RunFrames(60);
    EXPECT_EQ(Size(), engine::Vector2(0.0f, 0.0f));
}

TEST_F(ContainerCollectedPanelTest, APanelThatIsGoneHearsNoMoreClaims) {
    ContainerCollectedPanel& panel = MakePanel();
    // The panel is destroyed within this call, with no frame before the claim, so its subscription
    // must end during destruction and not at some later update.
    engine::DestroyImmediate(&panel.gameObject());
    sy::ContainerCargoObject& container = MakeContainer();
    sy::ContainerCollectionManager::CollectContainer(container);  // must not reach the freed panel
    EXPECT_EQ(container.transform().parent(), nullptr);
}

}  // namespace
