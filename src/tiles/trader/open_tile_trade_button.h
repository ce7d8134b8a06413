#pragma once
// OpenTileTradeButton: the edit mode's button that opens the trader's window. It opens only with a layout
// valid for a trade, from the edit mode's focused state (or when the running map tutorial opens the trader),
// and never while a bridge waits to be committed or a level-up wants to show. After a bulk trade it opens
// the trader again while the drawer still holds enough tiles for another. What the map's screens, the
// tutorials and the bridges gate it with comes through the map's context it joins (the trade screen hands
// it over); it answers each change of the layout's cost and each start of a tutorial step, and looks again
// whenever its edit state takes the focus back (a cost heard while another state held the focus would
// otherwise keep it off).
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/windows/state_manager.h"

namespace engine::ui {
class Button;
}

namespace sy {

class MapContext;
struct MapScreenGates;
class TodaysTileTradePanel;

class OpenTileTradeButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> button;
    SimpleStateRef state;
    SimpleStateRef editMode;
    /// Tutorial flags (bits) that must be set for the button to show.
    std::uint32_t showingFlags = 0;
    /// A tutorial queued in place of the first opening (through the map's gates).
    std::string tutorialToPlayInsteadOfFirstOpen;
    /// The panel of the day's tiles, shown when the edit mode opens; none for no panel.
    engine::Ref<TodaysTileTradePanel> todaysTradeData;

    static inline engine::Event<OpenTileTradeButton&> OnClickedOpenTileTradeDuringTutorial;

    bool CanEnterTradeMode() const;
    void UpdateTradeState(bool isGood);
    bool CheckTutorialFlags() const;
    void OnClicked();
    bool interactable() const;
    /// Answers the gates of `context` from now on.
    void JoinMap(MapContext& context);

  protected:
    void Start() override;
    void OnDestroy() override {
        subscriptions_.Clear();
        mapSubscriptions_.Clear();
    }

  private:
    const MapScreenGates& Gates() const;

    engine::Ref<MapContext> map_;
    engine::SubscriptionSet subscriptions_;
    engine::SubscriptionSet mapSubscriptions_;
};

}  // namespace sy
