// Bruges 3's extras, as shipped (its dressing among them), bring the boost pad beside its tracks.
#include <gtest/gtest.h>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "round/boosts/boost_touch_activator.h"
#include "support/engine_fixture.h"

namespace {

// Loads the shipped extras prefab by its resource path, makes an instance and looks inside it for
// the nested pad. The resource root is set before the test body because the load depends on it.
class BrugesExtrasPadTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    }
};

TEST_F(BrugesExtrasPadTest, BrugesThreeBringsThePadBesideItsTracks) {
    auto extras = engine::Resources::Load<engine::Prefab>("round/extras/bruges_3");
    ASSERT_TRUE(extras);
    engine::GameObject& go = engine::Instantiate(*extras);
    engine::Transform* pad = go.transform().Find("BoostPad");
    ASSERT_NE(pad, nullptr) << "the nested pad stands beside its spot";
    // Finding the name alone would not do: the object must carry the component that makes it a
    // working pad.
    EXPECT_NE(pad->gameObject().GetComponent<sy::BoostTouchActivator>(), nullptr);
    // Compared exactly, with no tolerance, so moving either one alone in the prefab fails the
    // test.
    EXPECT_EQ(pad->localPosition, go.transform().Find("Boost Pad Spot")->localPosition);
}

}  // namespace
