#pragma once
// TutorialLocationReselectionGuard: the scene form of the location guard that brings the player back to a
// location until a tutorial's conditions hold (ForceLocationReselectionUntilTutorialCondition). It reads the
// guarded location by name and the tutorial condition, answers the guard's two questions from that
// condition, and starts the guard once the map's locations are known.
//
// Fields (World scene): "mapLocation" (the location's name), "deselectionDuration" (seconds, 0.1),
// "tutorialCondition" (a conditional tutorial: "tutorialToPlay", "flagConditions", "minCitiesConnected",
// "minTotalTiles", "mustBeConnected", "objectiveIDIsComplete").
#include <string>

#include "shipments/map/factory_reselection_guards.h"
#include "tutorials/conditions/conditional_tutorial.h"

namespace sy {

class TutorialLocationReselectionGuard : public ForceLocationReselectionUntilTutorialCondition {
  public:
    std::string mapLocationName;
    ConditionalTutorial tutorialCondition;

    void Read(const engine::FieldReader& r);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    /// Finds the guarded location; false while the map's locations are not known yet.
    bool Resolve();
    bool started_ = false;
};

}  // namespace sy
