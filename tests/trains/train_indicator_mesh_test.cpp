// The shipped indicator templates draw what they show: the route indicator's arrow takes the look of the
// train's state from its own animator (moving, on the track to its exit, stopped, hidden while held), and
// the flying indicator and its breadcrumbs are drawn in their colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "engine/anim/animator.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/assets/material.h"
#include "engine/render/drawing/renderer.h"
#include "support/engine_fixture.h"
#include "trains/components/look/train_indicator.h"
#include "trains/components/look/train_indicator_mesh.h"

namespace {

using sy::TrainIndicator;

// Indicator prefabs are loaded from the project's data folder, instantiated and run for a frame,
// after which the tests look up a named child and read its mesh renderer. For the route indicator
// the animator's parameters are the input, and the renderer's enabled flag and material name are
// the output. The flying indicator and breadcrumb are checked as they stand after that first
// frame.
class TrainIndicatorMeshTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Resource paths in the tests are relative to this root, so it has to be set before the
        // first load.
        engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
    }
    engine::GameObject& Make(const std::string& path) {
        auto prefab = engine::Resources::Load<engine::Prefab>(path);
        EXPECT_NE(prefab, nullptr) << path;
        engine::GameObject& go = engine::Instantiate(*prefab);
        // The new object lives through one engine frame before a test looks at it.
        eng().Frame(1.0 / 60.0);
        return go;
    }
    static engine::MeshRenderer& Drawn(engine::GameObject& go, const char* child) {
        engine::Transform* t = go.transform().Find(child);
        EXPECT_NE(t, nullptr) << child;
        return *t->gameObject().GetComponent<engine::MeshRenderer>();
    }
};

TEST_F(TrainIndicatorMeshTest, TheRouteArrowShowsTheTrainsStateAndHidesWhileHeld) {
    // The capture starts before the prefab is loaded, so the counts at the end also cover messages
    // from loading and the first frame.
    engine::LogCapture log;
    engine::GameObject& indicator = Make("trains/indicators/route_indicator");
    engine::MeshRenderer& arrow = Drawn(indicator, "Arrow");
    auto& animator = *indicator.GetComponent<engine::Animator>();
    struct Case {
        bool stopped, connected, hidden;
        bool visible;
        const char* material;
    };
    // In order: each row's parameters from the row before.
    const Case cases[] = {
        {false, false, false, true, "Moving"},   {false, true, false, true, "Connected"},
        {true, true, false, true, "Stopped"},    {true, true, true, false, nullptr},
        {false, true, false, true, "Connected"}, {false, false, false, true, "Moving"},
    };
    // Stopped wins over connected in the third row and hidden wins over both in the fourth. The
    // fifth leaves hidden straight for the connected look, so the arrow must be shown again as
    // well as recoloured.
    for (const Case& c : cases) {
        animator.SetBool(TrainIndicator::MECANIM_STOPPED_PARAM, c.stopped);
        animator.SetBool(TrainIndicator::MECANIM_CONNECTED_PARAM, c.connected);
        animator.SetBool(TrainIndicator::MECANIM_HIDDEN_PARAM, c.hidden);
        // Two frames let the animator leave the previous row's state and apply the new look before
        // it is read.
        eng().Frame(1.0 / 60.0);
        eng().Frame(1.0 / 60.0);
        SCOPED_TRACE(std::string("stopped ") + (c.stopped ? "1" : "0") + " connected " +
                     (c.connected ? "1" : "0") + " hidden " + (c.hidden ? "1" : "0"));
        EXPECT_EQ(arrow.enabled(), c.visible);
        // The hidden row names no material, because what an undrawn arrow carries does not matter.
        if (c.material) {
            ASSERT_NE(arrow.sharedMaterial(), nullptr);
            EXPECT_EQ(arrow.sharedMaterial()->name, c.material);
        }
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0) << "every animation event found its receiver";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
}

TEST_F(TrainIndicatorMeshTest, TheFlyingIndicatorAndItsBreadcrumbsAreDrawnInTheirColour) {
    // Each row pairs a prefab with the child that draws it and the material name expected there;
    // no animator parameter is set.
    for (const auto& [path, child, material] :
         {std::tuple{"trains/indicators/flying_indicator", "Arrow", "Flying"},
          std::tuple{"trains/indicators/breadcrumb", "Dot", "Crumb"}}) {
        engine::GameObject& go = Make(path);
        engine::MeshRenderer& drawn = Drawn(go, child);
        EXPECT_TRUE(drawn.enabled()) << path;
        ASSERT_NE(drawn.sharedMaterial(), nullptr) << path;
        EXPECT_EQ(drawn.sharedMaterial()->name, material) << path;
    }
}

}  // namespace
