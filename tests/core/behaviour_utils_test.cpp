/*
 * Checks that the BehaviourUtils helpers accept a Ref that is empty or whose object has been
 * destroyed: activation then changes nothing and HasComponent answers false. Both tests go from a
 * live Marker to DestroyImmediate and then use the same Ref again.
 */
#include "core/utils/behaviour_utils.h"

#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "support/engine_fixture.h"

using engine::GameObject;
using engine::Ref;
using sy::BehaviourUtils;
using testing_support::EngineTest;

namespace {

class Marker : public engine::Behaviour {};
class Other : public engine::Behaviour {};

class BehaviourUtilsTest : public EngineTest {};

TEST_F(BehaviourUtilsTest, SetActiveSafeWorksOnLiveComponentsOnly) {
    GameObject& go = GameObject::Create("go");
    Ref<Marker> m(go.AddComponent<Marker>());
    BehaviourUtils::SetGameObjectActiveSafe(m, false);
    EXPECT_FALSE(go.activeSelf());
    BehaviourUtils::SetGameObjectActiveSafe(Ref<Marker>{}, true);
    engine::DestroyImmediate(&go);
    BehaviourUtils::SetGameObjectActiveSafe(m, true);  // gone: nothing happens
    EXPECT_FALSE(m.IsAlive());
}

TEST_F(BehaviourUtilsTest, HasComponentNeedsALiveComponentOnAnObjectCarryingTheType) {
    GameObject& go = GameObject::Create("go");
    Ref<Marker> m(go.AddComponent<Marker>());
    // The question is about the object that carries m, so the answer turns true once Other is
    // added beside Marker, with m itself unchanged.
    EXPECT_FALSE((BehaviourUtils::HasComponent<Other>(m)));
    go.AddComponent<Other>();
    EXPECT_TRUE((BehaviourUtils::HasComponent<Other>(m)));
    EXPECT_FALSE((BehaviourUtils::HasComponent<Other>(Ref<Marker>{})));
    engine::DestroyImmediate(&go);
    EXPECT_FALSE((BehaviourUtils::HasComponent<Other>(m)));
}

}  // namespace
