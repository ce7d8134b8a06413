#pragma once
// TutorialStepComponentGiveTilesToPlayer: when the tutorial its step belongs to has ended, the player is
// given `tilesToGive` (a frame later, into the save's tile bank and onto the drawer as received tiles),
// and `playTutorialForTiles`, when set and not yet completed, is queued to explain them.
// Authored: "type": "TutorialStepComponentGiveTilesToPlayer", "tilesToGive" ([{"tile": a catalogue shape
// name, "value": "Wood" …}]), "playTutorialForTiles" (a tutorial's resource path, optional).
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "tiles/player_tile_bank.h"
#include "tutorials/data/tutorial_step_component.h"

namespace sy {

class TutorialStepComponentGiveTilesToPlayer : public TutorialStepComponent {
  public:
    std::vector<TileValueDefinition> tilesToGive;
    std::string playTutorialForTiles;

    void StepStarted(const TutorialStepContext& context) override;
    void StepEnded(const TutorialStepContext&) override {}
    void Read(const engine::FieldReader& r) override;

  private:
    engine::Subscription tutorialFinished_;
};

}  // namespace sy
