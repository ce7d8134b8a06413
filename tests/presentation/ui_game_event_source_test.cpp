// The UI kit's event-driven components hear the named game events through the hooks: by name or number,
// the tile drawer's scrolling among them; an unknown name is logged and heard nowhere.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas_group.h"
#include "round/assembly/round_context.h"
#include "support/engine_fixture.h"
#include "ui/events/canvas_alpha_on_event.h"
#include "ui/layout/zintu_scroll_rect.h"

namespace {

class UIGameEventSourceTest : public testing_support::EngineTest {
  protected:
    /// The round the panels sit in (made on first use).
    sy::RoundContext& Round() {
        if (!round_.Get()) round_ = &sy::RoundContext::On(engine::GameObject::Create("Round"));
        return *round_.Get();
    }
    engine::ui::CanvasGroup& Listening(const char* name) {
        Round();
        engine::GameObject& go = engine::GameObject::Create("Panel");
        auto& group = go.AddComponent<engine::ui::CanvasGroup>();
        auto& fade = go.AddComponent<sy::FadeCanvasOnEvent>();
        fade.group = &group;
        fade.interactable = sy::InteractableState::MAKE_NON_INTERACTABLE;
        fade.notifyOnEvent = name;
        fade.SetEnabled(false);
        fade.SetEnabled(true);
        return group;
    }

  private:
    engine::Ref<sy::RoundContext> round_;
};

TEST_F(UIGameEventSourceTest, NamesAndNumbersReachTheirEvents) {
    ASSERT_TRUE(sy::UIGameEvents::HasSource());
    engine::ui::CanvasGroup& paused = Listening("OnGamePaused");
    engine::ui::CanvasGroup& scrolled = Listening("2100");  // OnTileDrawerScroll
    Round().stateEvents().OnGamePaused.Invoke();
    EXPECT_FALSE(paused.interactable);
    EXPECT_TRUE(scrolled.interactable);
    sy::ZintuScrollRect::OnDragXUpdate().Invoke();
    EXPECT_FALSE(scrolled.interactable);
}

TEST_F(UIGameEventSourceTest, AnUnknownNameIsLoggedAndHeardNowhere) {
    engine::LogCapture log;
    engine::ui::CanvasGroup& g = Listening("OnTrainsDancing");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "OnTrainsDancing"), 1);
    Round().stateEvents().OnGamePaused.Invoke();
    EXPECT_TRUE(g.interactable);
}

}  // namespace
