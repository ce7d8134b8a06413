// The tile drawer's scroll view: no resistance past the edge while dragged (then a spring back), the rest of
// a drag ignored on request, and the across-scroll event every 110 units.
#include <gtest/gtest.h>

#include "engine/ui/ui_test_scene.h"
#include "ui/layout/zintu_scroll_rect.h"

namespace {

using engine::Vector2;
using engine::ui::PointerEventData;
using Movement = engine::ui::ScrollRect::MovementType;

class ZintuScrollRectTest : public ui_test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        auto& view = ui_test::Element(*canvasObject, "Drawer", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100});
        scroll = &view.gameObject().AddComponent<sy::ZintuScrollRect>();
        content = &ui_test::Element(view.gameObject(), "Tiles", {0, 0.5f}, {0, 0.5f}, {1200, 100},
                                    Vector2(0.0f), {0, 0.5f});
        scroll->content = content;
        scroll->vertical = false;
        Update();
        raised = sy::ZintuScrollRect::OnDragXUpdate().Subscribe([this] { ++raises; });
    }
    void Begin() {
        finger = Vector2(640, 360);
        e = PointerEventData{};
        e.position = e.pressPosition = finger;
        scroll->OnInitializePotentialDrag(e);
        scroll->OnBeginDrag(e);
    }
    /// Moves the finger across by dx and runs a frame.
    void Move(float dx) {
        finger.x += dx;
        e.position = finger;
        scroll->OnDrag(e);
        eng().RunFrames(1);
    }
    void End() { scroll->OnEndDrag(e); }
    float X() const { return content->anchoredPosition().x; }

    sy::ZintuScrollRect* scroll = nullptr;
    engine::ui::RectTransform* content = nullptr;
    PointerEventData e;
    Vector2 finger{0.0f};
    engine::Subscription raised;
    int raises = 0;
};

TEST_F(ZintuScrollRectTest, UnrestrictedElasticFollowsTheFingerPastTheEdgeThenSpringsBack) {
    scroll->movementType = Movement::UnrestrictedElastic;
    Begin();
    for (int i = 0; i < 8; ++i)
        Move(10);
    EXPECT_NEAR(X(), 80.0f, 1e-3f);  // one to one past the left edge
    End();
    eng().RunFrames(30);  // half a second: several times the 0.1 s spring
    EXPECT_NEAR(X(), 0.0f, 0.5f);
}

TEST_F(ZintuScrollRectTest, ElasticMeetsResistancePastTheEdge) {
    scroll->movementType = Movement::Elastic;
    Begin();
    for (int i = 0; i < 8; ++i)
        Move(10);
    EXPECT_GT(X(), 0.0f);
    EXPECT_LT(X(), 40.0f);
}

TEST_F(ZintuScrollRectTest, AfterDisableUntilNextTouchTheSameDragDoesNotScroll) {
    Begin();
    Move(-50);
    EXPECT_NEAR(X(), -50.0f, 1e-3f);
    scroll->DisableUntilNextTouch();
    Move(-100);
    EXPECT_NEAR(X(), -50.0f, 1.0f);  // only what the glide of this frame adds
    End();
    scroll->StopMovement();
    const float held = X();
    Begin();
    Move(-60);
    EXPECT_NEAR(X(), held - 60.0f, 1e-3f);
}

TEST_F(ZintuScrollRectTest, TheAcrossEventComesEvery110Units) {
    struct Case {
        float total;
        int raises;
    };
    for (const Case c : {Case{250, 2}, Case{110, 0}, Case{111, 1}}) {
        content->SetAnchoredPosition(Vector2(0.0f));
        scroll->StopMovement();
        eng().RunFrames(1);
        raises = 0;
        scroll->inertia = false;
        Begin();
        for (float moved = 0; moved < c.total;) {
            const float step = std::min(10.0f, c.total - moved);
            Move(-step);
            moved += step;
        }
        End();
        eng().RunFrames(2);
        EXPECT_EQ(raises, c.raises) << c.total;
        // Back to the start for the next case: the return raises too, and is not counted.
        content->SetAnchoredPosition(Vector2(0.0f));
        eng().RunFrames(1);
    }
}

TEST_F(ZintuScrollRectTest, ItReceivesForwardedEventsOnItsOwnObject) {
    EXPECT_EQ(scroll->GetForwardingObject(), &scroll->gameObject());
}

}  // namespace
