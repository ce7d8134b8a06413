#pragma once
// TutorialMapServicesLink: the world map's side of the tutorials' completion actions: it completes,
// collects, closes and opens objectives through the running objective system, focuses a location named
// by its data asset's path (a frame later, as the camera may be moving), and tops up the XP bar's coins.
// Where the map's parts are missing (in a round) each action logs why it did nothing. The game's assembly
// holds one for the run and makes it the actions' current services before the first scene loads.
#include "tutorials/completion/tutorial_map_actions.h"

namespace sy {

class TutorialMapServicesLink : public ITutorialMapServices {
  public:
    bool HasObjective(std::int32_t objectiveId) const override;
    void MarkObjectiveComplete(std::int32_t objectiveId) override;
    void MarkObjectiveRewardCollected(std::int32_t objectiveId) override;
    void CloseObjective(std::int32_t objectiveId) override;
    void OpenObjectiveAt(MapCoord cell) override;
    void SelectLocation(const std::string& locationPath) override;
    void EnsureCoinsForTile() override;
};

}  // namespace sy
