// Event dressing: a decorated object queued as it first becomes active is dressed in the next frame with
// the current set, one template chosen at each attachment point; the set follows the objective system's
// choice, and an unknown set is reported and dresses nothing.
#include <gtest/gtest.h>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "objectives/objective_seams.h"
#include "presentation/dressing/decorated.h"
#include "presentation/dressing/decoration_set.h"
#include "presentation/dressing/decorator.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using sy::EventDressing::Attachment;
using sy::EventDressing::Decorated;
using sy::EventDressing::DecorationSetType;
using sy::EventDressing::Decorator;

class EventDressingTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The star has a position of its own, two units up, so a test can tell whether hanging it
        // keeps the template's local pose.
        data().Write("items/star.json",
                     R"({"type": "Prefab", "object": {"name": "Star", "position": [0, 2, 0]}})");
        data().Write("items/moon.json", R"({"type": "Prefab", "object": {"name": "Moon"}})");
        data().Write("items/snow.json", R"({"type": "Prefab", "object": {"name": "Snow"}})");
        data().Write("sets/empty.json", R"({"type": "DecorationSet"})");
        // Two entries for hangings: only the first counts.
        data().Write("sets/xmas.json", R"({"type": "DecorationSet", "decorations": [
            {"attachmentId": "Level_Hangings", "decorations": ["items/star", "items/moon"]},
            {"attachmentId": 11, "decorations": ["items/snow"]},
            {"attachmentId": "Level_Hangings", "decorations": ["items/snow"]}]})");
        // A set is found by its place in this list: XmasEvent picks the fifth entry. Reordering
        // the list would change which set a type stands for.
        data().Write("EventDressing.Decorator.json", R"({"type": "Prefab", "object": {"name": "Decorator",
            "components": [{"type": "Decorator", "decorationSets": ["sets/empty", "", "", "", "sets/xmas"]}]}})");
        // Has to follow the writes above, since the decorator is made from the prefab just
        // written, and its sets and their items are loaded from the same data.
        decorator = Decorator::SafeInit();
        ASSERT_NE(decorator, nullptr);
        ASSERT_EQ(decorator->decorationSets.size(), 5u);
    }
    /// A lamp with three hanging points and a foot; active at once, so it queues itself.
    Decorated& Lamp() {
        // Each attachment covers a different case: B/C is a nested point, Missing names no child
        // and gets reported, and Sock belongs to an id for which the Christmas set has no entry.
        data().Write("lamp.json", R"({"type": "Prefab", "object": {"name": "Lamp",
            "components": [{"type": "Decorated", "attachments": [
                {"id": "Level_Hangings", "transforms": ["A", "B", "B/C"]},
                {"id": "Level_GroundPiles", "transforms": ["Foot", "Missing"]},
                {"id": "Level_WindSock", "transforms": ["Sock"]}]}],
            "children": [{"name": "A"}, {"name": "B", "children": [{"name": "C"}]}, {"name": "Foot"},
                         {"name": "Sock"}]}})");
        return *engine::Instantiate(*engine::Resources::Load<engine::Prefab>("lamp"))
                    .GetComponent<Decorated>();
    }
    // Counts direct children only, so B already has one, its C. An empty path means the lamp
    // itself, and a path that is not found gives -1, so a mistyped name cannot pass for an
    // undecorated point.
    static int Children(const Decorated& d, const char* path) {
        const engine::Transform* t = *path ? d.transform().Find(path) : &d.transform();
        return t ? static_cast<int>(t->children().size()) : -1;
    }
    Decorator* decorator = nullptr;
};

TEST_F(EventDressingTest, WithTheEmptyNoneSetNothingIsHung) {
    Decorated& lamp = Lamp();
    // Instantiating the lamp was enough to queue it; dressing waits for the frames below, which
    // empty the queue even when the set has nothing to hang.
    EXPECT_EQ(decorator->toDecorate.size(), 1u);
    eng().RunFrames(2);
    EXPECT_TRUE(decorator->toDecorate.empty());
    EXPECT_EQ(Children(lamp, "A") + Children(lamp, "B") + Children(lamp, "Foot"), 1) << "only B's own C";
}

TEST_F(EventDressingTest, EachPointOfAnAttachmentGetsOneTemplateOfTheFirstMatchingEntry) {
    engine::LogCapture log;
    sy::objectives::ObjectiveSeams seams;
    // Joining is what fills in setRoundDecoration, so it has to come before the call through the
    // seams.
    decorator->JoinObjectives(seams);
    seams.setRoundDecoration("XmasEvent");
    EXPECT_EQ(decorator->currentDecorationSet, DecorationSetType::XmasEvent);
    // Made after the set is chosen, so the frames below dress it from the Christmas set.
    Decorated& lamp = Lamp();
    // Reported once, when the lamp is made. The missing point does not spoil its attachment: Foot,
    // listed under the same id, still gets its snow.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no attachment point 'Missing'"), 1);
    eng().RunFrames(2);
    for (const char* point : {"A", "B/C"}) {
        ASSERT_EQ(Children(lamp, point), 1) << point;
        const engine::Transform* hung = lamp.transform().Find(point)->children().front();
        // Either template may be chosen at each point, so both names pass. Snow here would mean
        // that the second hangings entry had been used.
        EXPECT_TRUE(hung->gameObject().name == "Star" || hung->gameObject().name == "Moon") << point;
        if (hung->gameObject().name == "Star") {
            EXPECT_EQ(hung->localPosition, engine::Vector3(0.0f, 2.0f, 0.0f)) << "kept its own local pose";
        }
    }
    EXPECT_EQ(Children(lamp, "B"), 2) << "C and its decoration";
    ASSERT_EQ(Children(lamp, "Foot"), 1);
    EXPECT_EQ(lamp.transform().Find("Foot")->children().front()->gameObject().name, "Snow");
    EXPECT_EQ(Children(lamp, "Sock"), 0) << "no wind sock in this set";

    // Registered once: enabling again does not dress twice; decorating again does, Undecorate clears.
    lamp.gameObject().SetActive(false);
    lamp.gameObject().SetActive(true);
    eng().RunFrames(2);
    EXPECT_EQ(Children(lamp, "A"), 1);
    // Decorate does not clear what already hangs there, so A goes from one child to two. Code that
    // wants to replace a dressing has to call Undecorate first.
    decorator->Decorate(lamp);
    EXPECT_EQ(Children(lamp, "A"), 2);
    Decorator::Undecorate(lamp);
    // The children are counted only after a frame, which leaves room for destruction that takes
    // effect at the end of one.
    eng().RunFrames(1);
    EXPECT_EQ(Children(lamp, "A"), 0);
    EXPECT_EQ(Children(lamp, "Foot"), 0);
}

TEST_F(EventDressingTest, ASetOutsideTheConfiguredOnesIsLoggedAndChangesNothing) {
    engine::LogCapture log;
    Decorated& lamp = Lamp();
    // Lets the lamp's own queued dressing pass first, with the empty set, so a child found at A
    // later could only come from the previews.
    eng().RunFrames(2);
    // Seven lies beyond the five configured entries and has no name, so the message shows the
    // number; Valentines is a known type without a set here and is reported by name.
    decorator->PreviewDecorate(lamp, static_cast<DecorationSetType>(7));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Decoration Set (7) is not configured"), 1);
    decorator->PreviewDecorate(lamp, DecorationSetType::Valentines);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Decoration Set (Valentines) is not configured"), 1);
    EXPECT_EQ(Children(lamp, "A"), 0);
    sy::objectives::ObjectiveSeams seams;
    decorator->JoinObjectives(seams);
    // The objective's string has to match a type's name: XmasEvent is accepted in the test above,
    // while this one is refused and the current set stays at None.
    seams.setRoundDecoration("Christmas");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unknown decoration set 'Christmas'"), 1);
    EXPECT_EQ(decorator->currentDecorationSet, DecorationSetType::None);
}

class ShippedDressingTest : public testing_support::EngineTest {};

TEST_F(ShippedDressingTest, TheShippedSetsLoadAndDressTheLampsOfTheNightLevel) {
    // Has to come before SafeInit, so that the shipped decorator and its sets are the ones loaded.
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    Decorator* made = Decorator::SafeInit();
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->decorationSets.size(), 6u);
    for (const auto& set : made->decorationSets)
        EXPECT_NE(set, nullptr);
    auto extras = engine::Resources::Load<engine::Prefab>("round/extras/mons_3");
    ASSERT_NE(extras, nullptr);
    GameObject& level = engine::Instantiate(*extras);
    const auto lamps = level.GetComponentsInChildren<Decorated>();
    ASSERT_EQ(lamps.size(), 6u);
    for (DecorationSetType type : {DecorationSetType::XmasEvent, DecorationSetType::Valentines,
                                   DecorationSetType::EasterEvent, DecorationSetType::BirthdayEvent}) {
        made->PreviewDecorate(*lamps[0], type);
        EXPECT_EQ(lamps[0]->transform().Find("Dressing Top")->children().size(), 1u);
        EXPECT_EQ(lamps[0]->transform().Find("Dressing Foot")->children().size(), 1u);
        // The same lamp serves all four types. Without clearing it and letting a frame pass, the
        // second type would find the first one's decoration and count two children instead of one.
        Decorator::Undecorate(*lamps[0]);
        eng().RunFrames(1);
    }
}

}  // namespace
