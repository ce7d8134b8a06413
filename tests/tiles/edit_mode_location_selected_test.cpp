// The location focused while editing: tapping it again clears the focus and closes its view, moving
// between factories keeps the port view open, and nothing is focused outside the edit-mode state.
#include "tiles/editmode/edit_mode_location_selected.h"
#include "network_fixture.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/state_manager.h"

namespace network_test {
namespace {

// Drives EditModeLocationSelected over a small tree of states: EditMode lies under Root, and the
// port and city connection views lie under EditMode. A test makes its locations, shows EditMode
// through the manager and passes locations to FocusOnMapLocation as a tap would. The outcome is
// then read from the focused location, from which states are active or focused, and from the text
// log that the two static focus events fill in order.
class EditModeLocationSelectedTest : public NetworkTest {
  protected:
    void SetUp() override {
        NetworkTest::SetUp();
        MakeMap(9, 7);
        engine::GameObject& root = engine::GameObject::Create("Root");
        root.AddComponent<SimpleState>();
        edit = &State("EditMode", root);
        port = &State("PortConnections", edit->gameObject());
        city = &State("CityConnections", edit->gameObject());
        manager = &root.AddComponent<StateManager>();
        auto& go = engine::GameObject::Create("EditModeLocationSelected");
        selected = &go.AddComponent<EditModeLocationSelected>();
        // These references carry only a name, so each must match the name given to State above.
        selected->editModeState.name = "EditMode";
        selected->portConnectionViewState.name = "PortConnections";
        selected->cityConnectionViewState.name = "CityConnections";
        eng().RunFrames(1);
        // Subscribed after the first frame, so the log holds nothing raised during set-up.
        subs += EditModeLocationSelected::OnEditModeLocationFocused.Subscribe(
            [this](MapTileLocation& l) { events.push_back("focused " + l.gameObject().name); });
        subs += EditModeLocationSelected::OnEditModeLocationUnfocused.Subscribe(
            [this](MapTileLocation& l) { events.push_back("unfocused " + l.gameObject().name); });
    }
    SimpleState& State(const char* name, engine::GameObject& parent) {
        return engine::GameObject::Create(name, &parent.transform()).AddComponent<SimpleState>();
    }
    // Differs from a city in the isCity flag alone, which decides whether the port view or the
    // city view opens.
    MapTileLocation& Factory(const std::string& name, MapCoord at) {
        MapTileLocation& l = City(name, at);
        l.isCity = false;
        return l;
    }

    SimpleState* edit = nullptr;
    SimpleState* port = nullptr;
    SimpleState* city = nullptr;
    StateManager* manager = nullptr;
    EditModeLocationSelected* selected = nullptr;
    std::vector<std::string> events;
    // Declared last and so destroyed before events, which its handlers write to.
    engine::SubscriptionSet subs;
};

TEST_F(EditModeLocationSelectedTest, TappingACityTwiceLeavesNothingFocusedAndItsViewClosed) {
    MapTileLocation& mons = City("Mons", {2, 3});
    manager->ShowState(*edit);
    selected->FocusOnMapLocation(mons);
    EXPECT_EQ(selected->focusedLocation(), &mons);
    EXPECT_TRUE(city->active());
    selected->FocusOnMapLocation(mons);
    EXPECT_FALSE(selected->IsFocused());
    EXPECT_FALSE(city->active());
    // Closing the view hands the focus back to EditMode, its parent.
    EXPECT_TRUE(edit->focused());
    EXPECT_EQ(events, (std::vector<std::string>{"focused Mons", "unfocused Mons"}));
}

TEST_F(EditModeLocationSelectedTest, MovingBetweenFactoriesKeepsThePortViewOpen) {
    MapTileLocation& a = Factory("Mill", {2, 3});
    MapTileLocation& b = Factory("Mine", {5, 3});
    manager->ShowState(*edit);
    selected->FocusOnMapLocation(a);
    ASSERT_TRUE(port->active());
    int changes = 0;
    // Counted from after the first focus, so closing and reopening the port view would show up as
    // changes.
    auto c = StateManager::OnStateChanged().Subscribe([&](SimpleState&) { ++changes; });
    selected->FocusOnMapLocation(b);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(port->focused());
    EXPECT_EQ(selected->focusedLocation(), &b);
    // The old location is let go before the new one is announced.
    EXPECT_EQ(events, (std::vector<std::string>{"focused Mill", "unfocused Mill", "focused Mine"}));
}

TEST_F(EditModeLocationSelectedTest, OutsideTheEditModeStateNothingIsFocused) {
    MapTileLocation& mons = City("Mons", {2, 3});
    // No state has been shown yet, so the tap is refused and raises no event.
    selected->FocusOnMapLocation(mons);
    EXPECT_FALSE(selected->IsFocused());
    EXPECT_TRUE(events.empty());
    // Leaving the edit mode ends a focus.
    manager->ShowState(*edit);
    selected->FocusOnMapLocation(mons);
    // The focus opened the city view above EditMode, so it takes a second pop to leave EditMode
    // itself.
    manager->PopState();
    manager->PopState();
    EXPECT_FALSE(selected->IsFocused());
}

}  // namespace
}  // namespace network_test
