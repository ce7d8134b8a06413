#pragma once
// PlayTutorialOnAutomaticCrashPrevention: queues a tutorial when the round has just prevented a
// game-ending crash on the player's behalf (crash prevention is on for a few rounds after a crash), so the
// guide can say what happened. Nothing is queued while another tutorial waits or a round tutorial runs,
// and a tutorial that is not replayable is shown until it has been completed once.
//
// Fields (Game scene): "tutorialToPlay" (a tutorial's resource path), "boostIsHandledInTutorial" (kept for
// the data; the round always starts the boost that carries the trains through the prevented crash itself,
// as with false).
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class PlayTutorialOnAutomaticCrashPrevention : public engine::Behaviour {
  public:
    std::string tutorialToPlay;
    bool boostIsHandledInTutorial = false;

    PlayTutorialOnAutomaticCrashPrevention() = default;
    PlayTutorialOnAutomaticCrashPrevention(const PlayTutorialOnAutomaticCrashPrevention& other)
        : engine::Behaviour(other),
          tutorialToPlay(other.tutorialToPlay),
          boostIsHandledInTutorial(other.boostIsHandledInTutorial) {}

    void Read(const engine::FieldReader& r);
    /// The round prevented a crash: queues the tutorial when it may be shown; true when it was queued.
    bool HandleCrashPrevented();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Subscription prevented_;
};

}  // namespace sy
