#pragma once
// LocationSummaryWindow: the window of the location detail state: the focused city's name, the level its
// next round plays, the city's current objective (its progress, its reward, its claim) or the time until
// its next one, the row of its levels to choose from, a Play button and, while a round may not start, the
// reason why (in place of playing). Its Close button (and the back key, through the detail state) leaves the
// detail. Built in code under the map's overlay canvas; it follows the detail state's focus, the objective
// lists and the language. While it shows, the objective system opens no new objectives (the map's queue does
// that afterwards). A claim that has begun ends even when the player leaves the city: the hidden window stays
// enabled until its objective panel has finished.
#include <functional>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "mapscreens/location/location_objective_panel.h"
#include "ui/windows/ui_state_window.h"

namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace sy {

class FactoryAutoClearChain;
class LeaderboardViewTable;
class GameNotificationsButton;
class InspectSelectedLocationButton;
class LocationDetailOverview;
class LocationFreightLabel;
class LocationFutureObjectivePanel;
class LocationLevelChoicePanel;
class MapObjectFloatingIndicatorController;
class MapTileLocation;
class TwoToneButton;

class LocationSummaryWindow : public UIStateWindow {
  public:
    /// The window (a 360 x 470 panel at the right edge) under `canvas`, following the state named
    /// `detailState`; its objective panels reach the map through `services`.
    /// `localScores` reads the save's high-score list of a board for the leaderboard page.
    /// `highScoreOf` reads the best score of a city's first level for the window's head.
    static LocationSummaryWindow& Create(engine::Transform& canvas, const std::string& detailState,
                                         LocationObjectivePanel::Services services,
                                         std::function<std::vector<int>(int leaderboard)> localScores = {},
                                         std::function<int(const MapTileLocation&)> highScoreOf = {});

    /// The window has been filled for a location that was focused.
    static inline engine::Event<const MapTileLocation&> OnViewLocationDetails;

    engine::Ref<TwoToneButton> playButton;
    engine::Ref<TwoToneButton> closeButton;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> level;
    /// The name and, for a city, its best score.
    engine::Ref<LocationDetailOverview> overview;
    /// What the city's next round delivers and what a crate of it is worth.
    engine::Ref<LocationFreightLabel> freightLabel;
    /// The city's levels, over the window's top edge: which are done, open and locked, the one chosen.
    engine::Ref<LocationLevelChoicePanel> levelChoice;
    engine::Ref<engine::ui::Text> reason;
    engine::Ref<LocationObjectivePanel> objectivePanel;
    engine::Ref<LocationFutureObjectivePanel> futureObjectivePanel;
    /// The city's scores beside the window.
    engine::Ref<LeaderboardViewTable> leaderboardPage;
    /// Asks for notification permission; offered for factories only.
    engine::Ref<GameNotificationsButton> factoryNotificationPanel;
    /// Opens the tile drawer on the focused location.
    engine::Ref<InspectSelectedLocationButton> inspectButton;
    /// The pointer to the nearest other factory with cargo, while a factory without cargo is focused.
    engine::Ref<MapObjectFloatingIndicatorController> nextFactoryDisplay;

    /// Clears the player's factories one after another after a big clear.
    engine::Ref<FactoryAutoClearChain> autoClear;

    /// Fills the window for `location`.
    void Fill(const MapTileLocation& location);
    /// The text that says why play is refused now; empty when it is allowed.
    static std::string RefusalText();
    /// The localisation key of that text; empty when play is allowed.
    static std::string RefusalKey();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void WindowWillShow() override;
    void WindowDidShow() override {}
    void WindowWillHide() override;
    void WindowDidHide() override;
    bool ProcessOKButton() override { return false; }
    bool ProcessCancelButton() override { return false; }

  private:
    void ShowRefusal();
    void LoadObjectives(const MapTileLocation* location);
    void ShowNextFactory(const MapTileLocation* location);

    std::function<objectives::ObjectiveSystemManager*()> objectiveSystem_;
    engine::Subscription focused_;
    engine::Subscription unfocused_;
    engine::Subscription listUpdated_;
    engine::Subscription playClicked_;
    engine::Subscription closeClicked_;
    /// The next-factory pointer waits for the window to show (the state change clears it).
    bool nextFactoryPending_ = false;
};

}  // namespace sy
