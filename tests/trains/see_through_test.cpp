// The see-through zone: its material inserted into a carriage's material lists at the authored index and
// taken off again on leaving (every copy), the material for each kind of train, and the zone removing
// itself when the device has the effect off. Also the engine-particle zone.
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/game_object.h"
#include "engine/render/assets/material.h"
#include "engine/render/drawing/renderer.h"
#include "train_fixture.h"
#include "trains/carriage/carriage_model.h"
#include "trains/environment/device_effects_quality.h"
#include "trains/environment/game_effects.h"
#include "trains/feedback/make_trains_see_through.h"
#include "trains/trains_round.h"

namespace {

using sy::Heading;
using sy::MakeTrainsSeeThrough;

// Each call makes a new material, so two with the same name are still different objects. The names
// are only for the tests to compare.
std::shared_ptr<engine::Material> M(const char* name) {
    auto m = std::make_shared<engine::Material>("Custom/VertexColour");
    m->name = name;
    return m;
}

std::vector<std::string> Names(const engine::Renderer& r) {
    std::vector<std::string> out;
    for (const auto& m : r.sharedMaterials)
        out.push_back(m ? m->name : "-");
    return out;
}

class SeeThroughTest : public trains_testing::TrainTest {
  protected:
    void SetUp() override {
        TrainTest::SetUp();
        world = &TwoTracks();
        engine::GameObject& go = engine::GameObject::Create("Zone");
        zone = &go.AddComponent<MakeTrainsSeeThrough>();
        zone->seeThroughMaterial = M("see");
        // Only destination 2 has a material of its own; other trains fall back to
        // seeThroughMaterial.
        zone->perDestinationMaterial.emplace_back(sy::Destination("2"), M("see2"));
    }
    /// A carriage of a train for `destination` whose renderer holds `materials`.
    sy::Carriage& Carriage(const char* destination,
                           std::vector<std::shared_ptr<engine::Material>> materials) {
        sy::Train& t = Spawn(Definition(1), TrackAt(*world, 0), Heading::Right, destination);
        sy::Carriage& c = *t.carriages().front();
        auto* r = c.gameObject().GetComponent<engine::MeshRenderer>();
        // Adds a renderer only if the spawned carriage has none, so the one that Renderer finds
        // later is the one filled here.
        if (!r) r = &c.gameObject().AddComponent<engine::MeshRenderer>();
        r->sharedMaterials = std::move(materials);
        return c;
    }
    static engine::MeshRenderer& Renderer(sy::Carriage& c) {
        return *c.gameObject().GetComponent<engine::MeshRenderer>();
    }
    // The trigger calls take a collider, so the zone has to find the carriage from it.
    static engine::Collider& Box(sy::Carriage& c) { return *c.gameObject().GetComponent<engine::Collider>(); }
    sy::LevelWorld* world = nullptr;
    MakeTrainsSeeThrough* zone = nullptr;
};

TEST_F(SeeThroughTest, TheMaterialGoesInAtItsIndexAndLeavingGivesBackTheOldList) {
    struct Case {
        int index;
        std::vector<std::string> inside;
    } cases[] = {
        {0, {"see", "a", "b"}},
        {1, {"a", "see", "b"}},
        {2, {"a", "b", "see"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.index);
        zone->indexForMaterial = k.index;
        // A fresh carriage for each index, so no case starts from a list that an earlier one
        // changed.
        sy::Carriage& c = Carriage("R", {M("a"), M("b")});
        zone->OnTriggerEnter(Box(c));
        EXPECT_EQ(Names(Renderer(c)), k.inside);
        zone->OnTriggerExit(Box(c));
        EXPECT_EQ(Names(Renderer(c)), (std::vector<std::string>{"a", "b"}));
    }
}

TEST_F(SeeThroughTest, EachKindOfTrainGetsItsMaterial) {
    struct Case {
        const char* destination;
        // "*" and "4" have no entry in the per-destination list and must get the general material.
        const char* expected;
    } cases[] = {{"2", "see2"}, {"*", "see"}, {"4", "see"}};
    for (const Case& k : cases) {
        sy::Carriage& c = Carriage(k.destination, {M("a")});
        EXPECT_EQ(zone->GetMaterialForCarriage(c)->name, k.expected) << k.destination;
    }
}

TEST_F(SeeThroughTest, LeavingTakesEveryCopyEvenOneAnotherZoneAddedOrOneOfAGoneTrain) {
    sy::Carriage& c = Carriage("2", {M("a")});
    zone->OnTriggerEnter(Box(c));
    // Puts a second copy of the same material in at index 0, as an overlapping zone would. The
    // list now holds three materials, and only "a" differs from the see-through one, hence the
    // count of 1.
    MakeTrainsSeeThrough::UpdateMaterialOnRenderer(Renderer(c),
                                                   zone->perDestinationMaterial.front().component, 0);
    EXPECT_EQ(MakeTrainsSeeThrough::CountNonMatching(Renderer(c).sharedMaterials,
                                                     zone->perDestinationMaterial.front().component.get()),
              1);
    // The train crashes inside: the wreck carriage has no train any more when it leaves.
    c.SetTrain(nullptr);
    // The material is chosen by the train's destination, which this carriage can no longer supply.
    // Leaving must still take off both copies of see2, not look only for the general material.
    zone->OnTriggerExit(Box(c));
    EXPECT_EQ(Names(Renderer(c)), (std::vector<std::string>{"a"}));
}

// Switches off just the see-through effect and answers yes for the others.
class EffectsOff : public sy::IEffectsQuality {
  public:
    bool IsEnabled(sy::GameEffects e) const override {
        return e != sy::GameEffects::TrainSeeThroughMaterials;
    }
};

TEST_F(SeeThroughTest, TheZoneGoesWhenTheDeviceHasTheEffectOff) {
    // The zone destroys itself during this test. The reference can still be asked whether it is
    // alive after that, which the plain zone pointer cannot.
    const engine::Ref<MakeTrainsSeeThrough> ref(*zone);
    eng().Frame(1.0 / 60.0);
    EXPECT_TRUE(ref.IsAlive()) << "without a quality controller every effect is on";
    sy::DeviceEffectsQuality quality;
    // The round is given the address of this local object, so it must stay in place for the frames
    // that follow.
    sy::TrainsRound::Of(*zone).SetEffectsQuality(&quality);
    eng().Frame(1.0 / 60.0);
    EXPECT_TRUE(ref.IsAlive()) << "a device quality without a source switches nothing off";
    EffectsOff off;
    // The round already points at quality, so a source set on it now takes effect without
    // registering again. The zone notices on the next frame, not at once.
    quality.SetSource(&off);
    eng().Frame(1.0 / 60.0);
    EXPECT_FALSE(ref.IsAlive());
}

}  // namespace
