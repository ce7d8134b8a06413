// A cell object's pointer input: the reasons that block it and its collider, presses from one finger at a
// time, a click reaching the cell object, and the release that follows every press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "support/engine_fixture.h"
#include "worldmap/cell_object.h"
#include "worldmap/clickable_cell_object.h"

namespace {

using sy::ClickableCellObject;
using sy::InteractionBlockReason;
using Reason = InteractionBlockReason;

// Stubs the overrides with neutral values, so OnClicked is the one that leaves a trace; the tests
// read clicks to see whether a click got through the clickable to its cell.
class CountingCell : public sy::CellObject {
  public:
    int clicks = 0;
    void OnClicked() override { ++clicks; }
    int GetVisionRadius() const override { return 0; }
    std::string GetLocationName() const override { return "cell"; }
    bool ConnectsNeighbours(sy::CompassDirection, sy::CompassDirection) const override { return false; }
    bool ConnectsFrom(sy::CompassDirection) const override { return false; }
    float GetTravelTime() const override { return 0.0f; }
    sy::TileCounter GetCellTileValue() const override { return {}; }
    std::vector<sy::MapCell*> GetConnectedCellsFromDirection(sy::CompassDirection) const override {
        return {};
    }
};

// Puts a collider, a cell and a clickable on one object and records presses and releases in events
// in the order they arrive. The handlers capture the fixture, and the set holding their
// subscriptions is a member declared after events, so it is destroyed before it.
class ClickableCellObjectTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& go = engine::GameObject::Create("City");
        box = &go.AddComponent<engine::BoxCollider>();
        cell = &go.AddComponent<CountingCell>();
        clickable = &go.AddComponent<ClickableCellObject>();
        subscriptions += clickable->OnPointerPressed.Subscribe([this] { events.push_back("pressed"); });
        subscriptions += clickable->OnPointerReleased.Subscribe([this] { events.push_back("released"); });
        eng().RunFrames(1);
    }
    static engine::ui::PointerEventData Finger(int id) {
        engine::ui::PointerEventData e;
        e.pointerId = id;
        return e;
    }
    void Frame() { eng().RunFrames(1); }

    engine::BoxCollider* box = nullptr;
    CountingCell* cell = nullptr;
    ClickableCellObject* clickable = nullptr;
    std::vector<std::string> events;
    engine::SubscriptionSet subscriptions;
};

// A reason counts as blocked when all its bits are set, not just one of them: with TUTORIAL alone,
// asking for 1 | 4 gives false. NONE has no bits to miss, so it gives true even with flags of 0.
TEST_F(ClickableCellObjectTest, AReasonTestNeedsEveryItsBits) {
    struct Case {
        std::int32_t set;
        Reason asked;
        bool blocked;
    };
    const auto bits = [](Reason r) { return static_cast<std::int32_t>(r); };
    for (const Case c :
         {Case{bits(Reason::ANIMATING), Reason::TUTORIAL, false},
          Case{bits(Reason::ANIMATING) | bits(Reason::TUTORIAL), Reason::TUTORIAL, true},
          Case{bits(Reason::TUTORIAL), static_cast<Reason>(1 | 4), false},
          Case{bits(Reason::TUTORIAL) | bits(Reason::ANIMATING), static_cast<Reason>(1 | 4), true},
          Case{0, Reason::NONE, true}}) {
        // Written directly rather than through BlockInteraction, so each case starts from exactly
        // its own bits and nothing carries over from the one before.
        clickable->interactionBlockFlags = c.set;
        EXPECT_EQ(clickable->IsInteractionBlocked(c.asked), c.blocked) << c.set << " asked " << bits(c.asked);
    }
}

TEST_F(ClickableCellObjectTest, TheColliderComesBackOnlyWhenTheLastReasonGoes) {
    cell->BlockInteraction(Reason::TUTORIAL);
    cell->BlockInteraction(Reason::LOCKED_PATH);
    EXPECT_FALSE(box->enabled());
    // Unblocking takes away its own reason only; LOCKED_PATH still keeps the collider off.
    cell->UnblockInteraction(Reason::TUTORIAL);
    EXPECT_FALSE(box->enabled());
    EXPECT_TRUE(cell->IsInteractionBlocked(Reason::LOCKED_PATH));
    cell->UnblockInteraction(Reason::LOCKED_PATH);
    EXPECT_TRUE(box->enabled());
    EXPECT_FALSE(cell->IsInteractionBlocked());
    clickable->DisableCollider();  // a dragged tile: off whatever the reasons
    EXPECT_FALSE(box->enabled());
    // No reason is left here, so the collider was off through DisableCollider alone and this call
    // is enough to bring it back.
    clickable->EnableCollider();
    EXPECT_TRUE(box->enabled());
}

TEST_F(ClickableCellObjectTest, AClickReachesTheCellObjectOnceAndASecondFingerIsNotTaken) {
    engine::ui::PointerEventData first = Finger(1), second = Finger(2);
    clickable->OnPointerDown(first);
    // The press stays with finger 1: the second down neither replaces activeTouchId nor adds
    // another "pressed" to events.
    clickable->OnPointerDown(second);  // another finger while pressed: left to the map
    EXPECT_EQ(clickable->activeTouchId, 1);
    // Finger 2 does not hold the press, so its click is dropped and the count stays at 0.
    clickable->OnPointerClick(second);
    EXPECT_EQ(cell->clicks, 0);
    // The up comes before the click, so it must not end the press so fully that the click of the
    // same finger is refused.
    clickable->OnPointerUp(first);
    clickable->OnPointerClick(first);
    EXPECT_EQ(cell->clicks, 1);
    Frame();
    EXPECT_FALSE(clickable->IsRespondingToTouches());
    EXPECT_EQ(events, (std::vector<std::string>{"pressed", "released"}));
}

// Without a click the press is released twice, where the clicked press above gives one release in
// all. Listeners to OnPointerReleased must therefore bear a repeat.
TEST_F(ClickableCellObjectTest, APressLetGoOutsideIsReleasedAtTheUpAndAgainNextFrame) {
    engine::ui::PointerEventData e = Finger(1);
    clickable->OnPointerDown(e);
    clickable->OnPointerUp(e);  // no click follows
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"pressed", "released", "released"}));
    EXPECT_EQ(cell->clicks, 0);
}

TEST_F(ClickableCellObjectTest, BlockingLetsGoOfARunningPressAndRefusesTheNext) {
    engine::ui::PointerEventData e = Finger(1);
    clickable->OnPointerDown(e);
    // The release is raised inside this call; no frame has to pass before listeners hear of it.
    cell->BlockInteraction(Reason::MAP_STATE);
    EXPECT_EQ(events, (std::vector<std::string>{"pressed", "released"}));
    EXPECT_FALSE(clickable->IsRespondingToTouches());
    // This click belongs to the press that was just let go. The down after it is refused while the
    // reason stands, so the last click has no press to complete either.
    clickable->OnPointerClick(e);
    clickable->OnPointerDown(e);
    clickable->OnPointerClick(e);
    EXPECT_EQ(cell->clicks, 0);
    EXPECT_EQ(events.size(), 2u);
}

class CellObjectWithoutClickableTest : public testing_support::EngineTest {};

TEST_F(CellObjectWithoutClickableTest, TakesAClickableWhenFirstBlocked) {
    engine::GameObject& go = engine::GameObject::Create("Tile");
    CountingCell& cell = go.AddComponent<CountingCell>();
    EXPECT_EQ(cell.clickableObject(), nullptr);
    EXPECT_FALSE(cell.IsInteractionBlocked(Reason::NONE));  // nothing can be blocked yet
    // Unblocking must not add a clickable just to clear a reason that was never set; the component
    // appears with the first block.
    cell.UnblockInteraction(Reason::TUTORIAL);
    EXPECT_EQ(cell.clickableObject(), nullptr);
    cell.BlockInteraction(Reason::TUTORIAL);
    ASSERT_NE(cell.clickableObject(), nullptr);
    EXPECT_TRUE(cell.IsInteractionBlocked(Reason::TUTORIAL));
}

}  // namespace
