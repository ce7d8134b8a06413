// Forwarded pointer events reach the receiver on top of the stack, and only the kinds it takes.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/events/event_handlers.h"
#include "support/engine_fixture.h"
#include "ui/forwarding/pointer_forwarding_handler.h"
#include "ui/forwarding/ui_event_forward_manager.h"
#include "ui/forwarding/ui_forward_drag_events.h"

namespace {

using namespace engine::ui;
using engine::GameObject;

/// A receiver that takes drags (and, when asked, clicks) on its own object.
class DragReceiver : public engine::Behaviour, public sy::IPointerForwardingHandler, public IDragHandler {
  public:
    // The manager looks for handlers on the object returned here; giving its own object makes the
    // OnDrag below the one that is called.
    GameObject* GetForwardingObject() override { return &gameObject(); }
    void OnDrag(PointerEventData&) override { ++drags; }
    int drags = 0;
};
// Sits on a parent of the receiver to show that a click does not climb to it.
class ClickTaker : public engine::Behaviour, public IPointerClickHandler {
  public:
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    int clicks = 0;
};
// Sits on the same parent as the click taker, to show that a cancel does climb.
class CancelTaker : public engine::Behaviour, public ICancelHandler {
  public:
    void OnCancel(BaseEventData&) override { ++cancels; }
    int cancels = 0;
};
// Keeps the addresses of the records and not copies, so that a test can tell whether the very same
// record arrived. They are valid while the test's own record lives.
class DragTarget : public engine::Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    void OnBeginDrag(PointerEventData& e) override { seen.push_back(&e); }
    void OnDrag(PointerEventData& e) override { seen.push_back(&e); }
    void OnEndDrag(PointerEventData& e) override { seen.push_back(&e); }
    std::vector<PointerEventData*> seen;
};

class ForwardingTest : public testing_support::EngineTest {
  protected:
    // The base set-up comes first because the objects are created in the engine it prepares. The
    // stack starts empty: each test pushes the receivers it needs.
    void SetUp() override {
        EngineTest::SetUp();
        manager = &GameObject::Create("Forwarder").AddComponent<sy::UIEventForwardManager>();
        panning = &GameObject::Create("MapPanning").AddComponent<DragReceiver>();
        drawer = &GameObject::Create("TileDrawer").AddComponent<DragReceiver>();
    }
    sy::UIEventForwardManager* manager = nullptr;
    DragReceiver* panning = nullptr;
    DragReceiver* drawer = nullptr;
};

TEST_F(ForwardingTest, EventsGoToTheTopReceiverAndBackAfterItIsPopped) {
    manager->PushHandlerObject(panning);
    PointerEventData e;
    manager->HandleOnDragEvent(e);
    // The drawer now covers the panning receiver, which stays on the stack beneath it.
    manager->PushHandlerObject(drawer);
    manager->HandleOnDragEvent(e);
    manager->HandleOnDragEvent(e);
    EXPECT_EQ(manager->PopHandlerObject(), drawer);
    manager->HandleOnDragEvent(e);
    // One drag before the drawer was pushed and one after it was popped. The two in between went
    // to the drawer alone and are not passed on later.
    EXPECT_EQ(panning->drags, 2);
    EXPECT_EQ(drawer->drags, 2);
}

TEST_F(ForwardingTest, AKindTheReceiverDoesNotTakeGoesNowhereAndCancelClimbsToItsParents) {
    GameObject& parent = GameObject::Create("Parent");
    auto& cancel = parent.AddComponent<CancelTaker>();
    auto& clickOnParent = parent.AddComponent<ClickTaker>();
    // The receiver itself has neither a click nor a cancel handler, so what happens to these two
    // kinds depends on whether the search goes on to the parent.
    panning->gameObject().transform().SetParent(&parent.transform());
    manager->PushHandlerObject(panning);
    PointerEventData e;
    manager->HandleOnPointerClickEvent(e);  // not on the receiver's own object: dropped
    EXPECT_EQ(clickOnParent.clicks, 0);
    BaseEventData b;
    manager->HandleOnCancelEvent(b);
    EXPECT_EQ(cancel.cancels, 1);
    // A dropped click leaves the receiver in place, and it still gets its drags.
    manager->HandleOnDragEvent(e);
    EXPECT_EQ(panning->drags, 1);
}

TEST_F(ForwardingTest, AnEmptyStackSaysSoAndDropsTheEvent) {
    engine::LogCapture log;
    // Popping an empty stack gives null and a message, not a failure.
    EXPECT_EQ(manager->PopHandlerObject(), nullptr);
    EXPECT_TRUE(log.Contains("Handler stack is empty, can not pop stack!"));
    PointerEventData e;
    // Forwarding has its own message, so the log tells a missing receiver from one pop too many.
    manager->HandleOnDragEvent(e);
    EXPECT_TRUE(log.Contains("Handler stack is empty, can not forward events!"));
}

TEST_F(ForwardingTest, DragForwarderPassesTheSameRecordToItsTarget) {
    auto& target = GameObject::Create("TabView").AddComponent<DragTarget>();
    auto& forward = GameObject::Create("List").AddComponent<sy::UIForwardDragEvents>();
    // The target is given as an object; its handlers are found on it when an event is forwarded.
    forward.target = &target.gameObject();
    PointerEventData e;
    forward.OnBeginDrag(e);
    forward.OnDrag(e);
    forward.OnEndDrag(e);
    // The count is asserted first, since the loop below would pass on an empty list. One record
    // per call shows that begin, drag and end all went through.
    ASSERT_EQ(target.seen.size(), 3u);
    for (auto* p : target.seen)
        EXPECT_EQ(p, &e);
}

}  // namespace
