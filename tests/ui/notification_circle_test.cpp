// The notification badge: shown, popped, seen and hidden as its count, hash and viewed mark change.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "playerdata/player_progression.h"
#include "theme_fixture.h"
#include "ui/badges/notification_circle.h"

namespace {

using engine::Color;
using sy::NotificationCircle;
using State = sy::NotificationCircle::State;

// Drives a badge through its count, content hash and viewed mark, and checks the state, disc
// colour, scale, number of pops and stored mark that result. The fixture puts one badge under a
// canvas and counts calls of the static OnPop signal in pops. Make wires a badge by hand and is
// called again where a test needs a second one, with the same save key or another. Colours are
// compared through Near, which leaves alpha out.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

class NotificationCircleTest : public ui_test::ThemeTest {
  protected:
    // The player progression comes first because it holds the viewed marks the tests read back.
    // The pop counter is subscribed before the first frame, so a pop during start-up would be
    // counted as well.
    void SetUp() override {
        ThemeTest::SetUp();
        engine::GameObject::Create("PlayerProgression").AddComponent<sy::PlayerProgression>();
        canvas = &engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        badge = &Make("TileDrawerBadge", *canvas);
        popSub = NotificationCircle::OnPop().Subscribe([this] { ++pops; });
        eng().RunFrames(1);
    }
    // The fields are filled in after AddComponent has returned, so callers run a frame before they
    // drive the new badge.
    NotificationCircle& Make(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& go = engine::GameObject::Create(name, &parent.transform());
        engine::GameObject& disc = engine::GameObject::Create("Disc", &go.transform());
        engine::GameObject& label = engine::GameObject::Create("Number", &go.transform());
        auto& b = go.AddComponent<NotificationCircle>();
        b.innerCircle = &disc.AddComponent<engine::ui::Image>();
        b.number = &label.AddComponent<engine::ui::Text>();
        b._activeColor.colourKey = "UI_Badge";
        b._inactiveColor.colourKey = "UI_BadgeSeen";
        // Two badges made with the same name share one stored mark: "TileDrawerBadge" saves under
        // "BADGE_TileDrawerBadge".
        b.saveKey = "BADGE_" + name;
        // The curve falls from 1.5 to 1, so a scale above 1 means a pop is running and exactly 1
        // means it is over.
        b.scalePopCurve = engine::AnimationCurve::Linear(0, 1.5f, 1, 1);
        return b;
    }
    Color Disc() const { return badge->innerCircle->color(); }

    engine::GameObject* canvas = nullptr;
    NotificationCircle* badge = nullptr;
    engine::Subscription popSub;
    int pops = 0;
};

TEST_F(NotificationCircleTest, ShowsPopsTurnsSeenAndHidesAsCountHashAndViewedMarkChange) {
    badge->UpdateHash(17);
    badge->ShowValue(3);
    EXPECT_EQ(badge->currentState(), State::ACTIVE);
    EXPECT_TRUE(badge->gameObject().activeSelf());
    EXPECT_EQ(badge->number->text(), "3");
    EXPECT_TRUE(Near(Disc(), Color(1, 0, 0, 1)));
    EXPECT_EQ(pops, 1);
    eng().RunFrames(10);
    EXPECT_GT(badge->transform().localScale.x, 1.0f);  // mid-pop
    eng().RunFrames(30);
    EXPECT_FLOAT_EQ(badge->transform().localScale.x, 1.0f);

    badge->ShowValue(3);  // unchanged: nothing applied again
    EXPECT_EQ(pops, 1);

    badge->MarkViewed(17);
    EXPECT_EQ(badge->currentState(), State::INACTIVE);
    EXPECT_TRUE(badge->gameObject().activeSelf());
    EXPECT_TRUE(Near(Disc(), Color(0.5f, 0.5f, 0.5f, 1)));
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(sy::PlayerProgression::instance()->GetInt("BADGE_TileDrawerBadge", 0), 17);

    // 18 differs from the stored 17, so the badge turns active and pops again although the count
    // is still 3.
    badge->UpdateHash(18);  // new content
    EXPECT_EQ(badge->currentState(), State::ACTIVE);
    EXPECT_EQ(pops, 2);

    badge->ShowValue(0);
    EXPECT_EQ(badge->currentState(), State::HIDDEN);
    EXPECT_FALSE(badge->gameObject().activeSelf());
    // Hash 18 was shown but never marked as viewed, so hiding the badge leaves 17 stored.
    EXPECT_EQ(sy::PlayerProgression::instance()->GetInt("BADGE_TileDrawerBadge", 0), 17);
}

TEST_F(NotificationCircleTest, ASeenHashComesUpSeenInANewBadgeWithTheSameKey) {
    badge->ShowValue(2);
    badge->MarkViewed(5);
    // With the first badge gone, the seen state below can come only from the stored mark. The
    // badge pointer must not be used after this line.
    engine::DestroyImmediate(&badge->gameObject());
    NotificationCircle& again = Make("TileDrawerBadge", *canvas);
    eng().RunFrames(1);
    again.UpdateHash(5);
    again.ShowValue(2);
    EXPECT_EQ(again.currentState(), State::INACTIVE);
}

TEST_F(NotificationCircleTest, UnderAnInactiveParentItTakesItsColourWithoutPopping) {
    engine::GameObject& hiddenParent = engine::GameObject::Create("ClosedDrawer", &canvas->transform());
    NotificationCircle& b = Make("ShopBadge", hiddenParent);
    eng().RunFrames(1);
    hiddenParent.SetActive(false);
    b.UpdateHash(9);
    b.ShowValue(1);
    EXPECT_EQ(b.currentState(), State::ACTIVE);
    EXPECT_TRUE(Near(b.innerCircle->color(), Color(1, 0, 0, 1)));
    // OnPop is shared by both badges, but the fixture's own badge is given no count here, so a pop
    // could come only from b.
    EXPECT_EQ(pops, 0);
    EXPECT_FLOAT_EQ(b.transform().localScale.x, 1.0f);
}

TEST_F(NotificationCircleTest, NightRecoloursAShownBadge) {
    badge->UpdateHash(1);
    badge->ShowValue(4);
    // Marked as viewed first, so the colour followed into the night is that of the seen badge:
    // grey 0.5 by day, 0.2 by night.
    badge->MarkViewed(1);
    GoTo(sy::TimeOfDay::NIGHT);
    EXPECT_TRUE(Near(Disc(), Color(0.2f, 0.2f, 0.2f, 1)));
}

TEST_F(NotificationCircleTest, TheDefaultSaveKeyIsReportedWhenTheSceneLoads) {
    engine::LogCapture log;
    engine::GameObject& go = engine::GameObject::Create("ForgottenBadge", &canvas->transform());
    // No save key is set, and the log capture is already open, so the error logged within the
    // first frame is caught.
    go.AddComponent<NotificationCircle>();
    eng().RunFrames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ForgottenBadge"), 1);
}

}  // namespace
