#pragma once
// The completion actions that act on the world map: objectives, locations and the XP bar. They reach the
// map through ITutorialMapServices, which the world map registers while it exists; without it (in a round,
// or before the map is built) they do nothing and say so.
#include <cstdint>
#include <string>

#include "playerdata/map_coord.h"
#include "tutorials/completion/tutorial_completion_action.h"

namespace sy {

class ITutorialMapServices {
  public:
    virtual ~ITutorialMapServices() = default;
    /// False when there is no objective with that id.
    virtual bool HasObjective(std::int32_t objectiveId) const = 0;
    virtual void MarkObjectiveComplete(std::int32_t objectiveId) = 0;
    virtual void MarkObjectiveRewardCollected(std::int32_t objectiveId) = 0;
    virtual void CloseObjective(std::int32_t objectiveId) = 0;
    /// Opens an objective in the location at the cell; nothing when no location stands there.
    virtual void OpenObjectiveAt(MapCoord cell) = 0;
    /// On the next frame, moves the camera to the location of that data asset and focuses it.
    virtual void SelectLocation(const std::string& locationPath) = 0;
    /// Gives the Coins the XP bar still misses, unless it will get or has a reward container.
    virtual void EnsureCoinsForTile() = 0;

    static ITutorialMapServices* Current() { return current_; }
    static void SetCurrent(ITutorialMapServices* services) { current_ = services; }

  private:
    static inline ITutorialMapServices* current_ = nullptr;
};

class TutorialCompletionActionCloseObjective : public TutorialCompletionAction {
  public:
    std::int32_t objectiveId = 0;
    bool skipObjectiveReward = false;
    void OnCompletionAction() override;
    void Read(const engine::FieldReader& r) override;
};

class TutorialCompletionActionSkipObjective : public TutorialCompletionAction {
  public:
    std::int32_t objectiveId = 0;
    void OnCompletionAction() override;
    void Read(const engine::FieldReader& r) override;
};

class TutorialCompletionActionOpenObjective : public TutorialCompletionAction {
  public:
    MapCoord openObjectiveAtLocation;
    void OnCompletionAction() override;
    void Read(const engine::FieldReader& r) override;
};

class TutorialCompletionActionSelectLocation : public TutorialCompletionAction {
  public:
    std::string locationRef;  // resource path of the location's data asset
    void OnCompletionAction() override;
    void Read(const engine::FieldReader& r) override;
};

class TutorialCompletionActionEnsureCoinsForTile : public TutorialCompletionAction {
  public:
    void OnCompletionAction() override;
};

}  // namespace sy
