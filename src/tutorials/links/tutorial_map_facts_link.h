#pragma once
// TutorialMapFactsLink: what the tutorial conditions read of the world map, answered by the game: whether a
// map tutorial is queued or running (the tutorial state of the map it last joined), whether an objective is
// fully complete (in the save), and a shop item's in-game price for the number already bought. The game's
// assembly holds one for the run and makes it the conditions' current facts before the first scene loads.
#include "engine/object/ref.h"
#include "tutorials/conditions/tutorial_condition_world.h"

namespace sy {

class MapContext;

class TutorialMapFactsLink : public ITutorialMapFacts {
  public:
    /// Answers for `map` from now on (each World scene's map is joined once it is assembled).
    void JoinMap(MapContext& map);

    bool IsMapTutorialRunning() const override;
    bool IsObjectiveFullyComplete(std::int32_t objectiveId) const override;
    std::optional<TutorialCurrencyAmount> ItemPrice(const std::string& item) const override;

  private:
    engine::Ref<MapContext> map_;
};

}  // namespace sy
