// The shipped boost pad on a real round: a tap on it starts the speed-up, paid for by the owned boosts;
// the boosted trains are gilded while it lasts (every mesh shows the boost's material) and get their own
// materials back when it ends; with none owned a tap does nothing. (Bruges 3 brings the pad beside its
// tracks from its extras: tests/presentation, since its extras hold dressing too.)
#include <gtest/gtest.h>

#include <memory>

#include "core/effects/material_colour_block_property.h"
#include "core/effects/spawn_nested_prefab.h"
#include "engine/anim/animator.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/render/drawing/renderer.h"
#include "extras_round.h"
#include "round/boosts/boost_add_component_to_all_trains.h"
#include "round/boosts/boost_touch_activator.h"
#include "round/input/animated_input_collider_button.h"
#include "round/input/input_collider.h"
#include "trains/carriage/carriage.h"
#include "trains/components/look/train_material_override.h"

namespace {

class BoostPadTest : public extras_testing::ExtrasRoundTest {
  protected:
    void TearDown() override {
        if (boost) boost->DeactivateBoost();
        ExtrasRoundTest::TearDown();
    }
    /// The pad as the shipped template makes it, at the far end of the level.
    sy::InputCollider& Pad() {
        auto prefab = engine::Resources::Load<engine::Prefab>("round/boosts/boost_pad");
        EXPECT_TRUE(prefab);
        engine::GameObject& pad = engine::Instantiate(*prefab);
        activator = pad.GetComponent<sy::BoostTouchActivator>();
        EXPECT_NE(activator, nullptr);
        boost = std::dynamic_pointer_cast<sy::Boost_AddComponentToAllTrains>(activator->boostToActivate);
        EXPECT_NE(boost, nullptr);
        EXPECT_NE(pad.GetComponentInChildren<sy::MaterialColourBlockProperty>(), nullptr) << "its gold ring";
        return *pad.GetComponent<sy::InputCollider>();
    }
    /// A tap on the pad: the touch begins and ends where it is.
    void Tap(sy::InputCollider& pad) {
        sy::GameTouch touch;
        touch.worldPos = pad.transform().position();
        pad.TouchBegan(touch);
        pad.TouchEnded(touch);
        eng().Frame(extras_testing::FRAME);
    }
    static std::shared_ptr<engine::Material> FirstMaterial(sy::Train& t) {
        const auto renderers =
            t.carriages().front()->gameObject().GetComponentsInChildren<engine::MeshRenderer>();
        return renderers.empty() ? nullptr : renderers.front()->sharedMaterial();
    }

    sy::BoostTouchActivator* activator = nullptr;
    std::shared_ptr<sy::Boost_AddComponentToAllTrains> boost;
};

TEST_F(BoostPadTest, ATapStartsTheSpeedUpAndGildsTheTrainsWhileItLasts) {
    StartRound();
    sy::InputCollider& pad = Pad();
    sy::Train& train = Spawn("trains/basic", "Upper", sy::Heading::Right, "2");
    RunFor(0.2);
    const std::shared_ptr<engine::Material> own = FirstMaterial(train);
    ASSERT_NE(own, nullptr) << "the train is drawn";

    boost->currentAmount = 0;
    Tap(pad);
    EXPECT_FALSE(boost->IsActive()) << "none owned: the tap does nothing";
    EXPECT_EQ(FirstMaterial(train), own);

    boost->currentAmount = 1;
    Tap(pad);
    ASSERT_TRUE(boost->IsActive());
    EXPECT_EQ(boost->AmountRemaining(), 0) << "the owned boost pays for it";
    EXPECT_NE(train.FindTrainComponent(typeid(sy::TrainMaterialOverride)), nullptr);
    const std::shared_ptr<engine::Material> gilded = FirstMaterial(train);
    ASSERT_NE(gilded, own);
    EXPECT_EQ(gilded->color(), engine::Color(1.0f, 0.78f, 0.28f, 1.0f));

    RunFor(boost->boostTime + 0.5);
    EXPECT_FALSE(boost->IsActive());
    EXPECT_EQ(FirstMaterial(train), own) << "the boost's end gives the train its look back";
}

// The ring sinks while a finger holds it and rises on the release; a drag off the pad cancels and leaves it
// down.
TEST_F(BoostPadTest, TheRingSinksWhilePressedAndRisesOnRelease) {
    StartRound();
    sy::InputCollider& pad = Pad();
    boost->currentAmount = 0;
    engine::Transform* ring = pad.transform().Find("Ring");
    ASSERT_NE(ring, nullptr);
    auto* button = pad.gameObject().GetComponent<sy::AnimatedInputColliderButton>();
    ASSERT_NE(button, nullptr);
    RunFor(0.2);
    const float upScale = ring->localScale.x;

    sy::GameTouch touch;
    touch.worldPos = pad.transform().position();
    pad.TouchBegan(touch);
    RunFor(0.3);
    EXPECT_TRUE(button->animator.Get()->GetBool("OnPress"));
    EXPECT_LT(ring->localScale.x, upScale) << "held down";
    pad.TouchEnded(touch);
    RunFor(0.3);
    EXPECT_FALSE(button->animator.Get()->GetBool("OnPress"));
    EXPECT_FLOAT_EQ(ring->localScale.x, upScale) << "released";

    pad.TouchBegan(touch);
    touch.worldPos.x += 100.0f;  // dragged off: a cancel
    pad.TouchEnded(touch);
    RunFor(0.3);
    EXPECT_TRUE(button->animator.Get()->GetBool("OnPress")) << "a cancel leaves it down";
    EXPECT_LT(ring->localScale.x, upScale);
}

}  // namespace
