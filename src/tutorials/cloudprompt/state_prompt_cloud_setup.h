#pragma once
// State_PromptCloudSetup: the queued map event that invites a player who never started a sign-in to the
// platform's game service to sign in, so the save is kept in the cloud. It shows when its game conditions
// hold, more than `promptAgainIfDaysHavePassed` days after it last showed (stored setting
// "TimeLastShownCloudPrompt", whole seconds since 1970 UTC), and while nothing else holds the map. Its
// window (PromptCloudSetupMenuPanel) is made under the canvas tagged "UI Root - Game" and follows the
// runner's state.
//
// Fields (World scene): "conditions" (a game conditional: "flagConditions", "minCitiesConnected",
// "minPortsConnected", "minTotalTiles", "mustBeConnected", "objectiveIDIsComplete"),
// "promptAgainIfDaysHavePassed" (int), "editModeState" (a state name).
#include "core/time/date_utils_date_time.h"
#include "engine/assets/field_reader.h"
#include "engine/object/ref.h"
#include "mapscreens/states/i_state_runner.h"
#include "tutorials/conditions/conditional_tutorial.h"
#include "ui/windows/state_manager.h"

namespace sy {

class PromptCloudSetupMenuPanel;

class State_PromptCloudSetup : public IStateRunner {
  public:
    static constexpr const char* KEY_TimeLastShownCloudPrompt = "TimeLastShownCloudPrompt";

    GameConditional conditions;
    int promptAgainIfDaysHavePassed = 48;
    SimpleStateRef editModeState;

    void Read(const engine::FieldReader& r);

    /// The stored time; 2010-01-01 UTC when absent, empty or not a number.
    static DateTime TimeLastShownCloudPromptUTC();
    static void SetTimeLastShownCloudPromptUTC(const DateTime& utc);
    /// A sign-in was started or done, or there is no game service to sign in to.
    static bool HasInitialisedCloud();
    bool AreGameConditionsMet() const;
    bool CanShow() const;

    bool ShouldShow() override;
    void Init() override;
    void Show() override;
    void Cleanup() override {}

    PromptCloudSetupMenuPanel* window() const;

  private:
    engine::Ref<PromptCloudSetupMenuPanel> window_;
};

}  // namespace sy
