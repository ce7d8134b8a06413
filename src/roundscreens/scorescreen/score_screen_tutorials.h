#pragma once
// ScoreScreenTutorials: what the score screen's tutorial check asks of the game's tutorials: whether the
// player's progress still holds play-again back for a waiting container, and the tutorials it may queue
// (the reminder to spend the coins still missing for the XP bar's next container, and the word on the
// first round with every star). The tutorials provide it on the score screen's scene object; without it the
// screen queues nothing.
#include <functional>

#include "engine/event/event.h"
#include "engine/object/component.h"

namespace sy {

class ScoreScreenTutorials : public engine::Behaviour {
  public:
    /// The progress condition under which a waiting container keeps the player from playing again holds.
    virtual bool PlayButtonBlocked() const = 0;
    /// Queues the reminder of the coins missing for the next container, in its wording for exactly one
    /// coin (`singular`) or for more; false when that wording has no tutorial.
    virtual bool QueueRepeatTutorial(bool singular) = 0;
    /// The first-round-with-every-star tutorial is set, not yet completed, and its condition holds.
    virtual bool FirstAllStarsTutorialWaiting() const = 0;
    virtual void QueueFirstAllStarsTutorial() = 0;
    /// Calls `succeeded` each time the first-round-with-every-star tutorial succeeds, while the
    /// subscription is held; tutorials without one never call it.
    virtual engine::Subscription OnFirstAllStarsTutorialSucceeded(std::function<void()> succeeded) {
        (void)succeeded;
        return {};
    }
};

}  // namespace sy
