#pragma once
// ShowTutorialOnLevelUnlocked: queues a tutorial (by the rules of ShowTutorialOnCondition) when the map's
// main state gains the focus while a connected city has its next level open but not chosen: the first
// time a level unlocks (a first completion keeps the choice on the level played) the player is shown
// where to choose it.
//
// Fields (World scene): those of ShowTutorialOnCondition.
#include "engine/event/event.h"
#include "tutorials/conditions/show_tutorial_on_condition.h"

namespace sy {

class CityLocation;

class ShowTutorialOnLevelUnlocked : public ShowTutorialOnCondition {
  public:
    ShowTutorialOnLevelUnlocked() = default;
    ShowTutorialOnLevelUnlocked(const ShowTutorialOnLevelUnlocked& other) : ShowTutorialOnCondition(other) {}

    void Read(const engine::FieldReader& r) { ShowTutorialOnCondition::Read(r); }
    /// Goes through the connected cities; true when one has an open level unchosen and the tutorial was
    /// queued.
    bool CheckForUnchosenLevels();
    /// The city has a level open above the one its next round plays.
    static bool HasUnchosenOpenLevel(const CityLocation& city);

  protected:
    void Init() override;
    void CleanUp() override { focused_ = {}; }

  private:
    engine::Subscription focused_;
};

}  // namespace sy
