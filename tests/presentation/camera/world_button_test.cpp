// A button in the world (a name plate): a press that stays put clicks, a press dragged off the button or
// too far releases it without a click, and the drags begun on it go on to the object behind it (the map
// camera), which pans the map as a drag begun on the ground does.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/pointer_event_data.h"
#include "presentation/camera/world_button.h"
#include "support/engine_fixture.h"

namespace {

using engine::ui::PointerEventData;

/// Counts the drags it is handed.
class DragCounter : public engine::Behaviour,
                    public engine::ui::IBeginDragHandler,
                    public engine::ui::IDragHandler,
                    public engine::ui::IEndDragHandler {
  public:
    int begun = 0, dragged = 0, ended = 0;
    void OnBeginDrag(PointerEventData&) override { ++begun; }
    void OnDrag(PointerEventData&) override { ++dragged; }
    void OnEndDrag(PointerEventData&) override { ++ended; }
};

class WorldButtonTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& go = engine::GameObject::Create("Plate");
        button = &go.AddComponent<sy::WorldButton>();
        button->minDragDistance = 100.0f;  // 10 pixels
        subs += button->OnPress.Subscribe([this](sy::WorldButton&) { log += "press "; });
        subs += button->OnClicked.Subscribe([this](sy::WorldButton&) { log += "click "; });
        subs += button->OnRelease.Subscribe([this](sy::WorldButton&) { log += "release "; });
    }
    PointerEventData At(float x, float y, engine::GameObject* over) const {
        PointerEventData e;
        e.position = {x, y};
        e.pointerCurrentRaycast.gameObject = over;
        return e;
    }
    sy::WorldButton* button = nullptr;
    engine::SubscriptionSet subs;
    std::string log;
};

TEST_F(WorldButtonTest, APressThatStaysOnTheButtonClicksAndOneDraggedAwayDoesNot) {
    struct Case {
        const char* what;
        float dragX;  // where a drag moves to, from a press at 100
        bool offButton;
        const char* expected;
    };
    const Case cases[] = {
        {"no drag", 100.0f, false, "press click release "},
        {"a small move on the button", 108.0f, false, "press click release "},
        {"too far", 111.0f, false, "press release "},
        {"off the button", 102.0f, true, "press release "},
    };
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    for (const Case& c : cases) {
        log.clear();
        PointerEventData press = At(100.0f, 50.0f, &button->gameObject());
        button->OnPointerDown(press);
        if (c.dragX != 100.0f || c.offButton) {
            PointerEventData drag = At(c.dragX, 50.0f, c.offButton ? &ground : &button->gameObject());
            button->OnDrag(drag);
        }
        PointerEventData release = At(c.dragX, 50.0f, &button->gameObject());
        button->OnPointerClick(release);
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

TEST_F(WorldButtonTest, DragsBegunOnTheButtonGoOnToItsTarget) {
    engine::GameObject& map = engine::GameObject::Create("Map");
    auto& counter = map.AddComponent<DragCounter>();
    button->dragTarget = &map;
    PointerEventData e = At(100.0f, 50.0f, &button->gameObject());
    button->OnPointerDown(e);
    button->OnBeginDrag(e);
    e.position = {160.0f, 50.0f};
    button->OnDrag(e);
    button->OnDrag(e);
    button->OnEndDrag(e);
    EXPECT_EQ(counter.begun, 1);
    EXPECT_EQ(counter.dragged, 2);
    EXPECT_EQ(counter.ended, 1);
    EXPECT_FALSE(button->eligibleForClick()) << "a pan is no tap";
}

}  // namespace
