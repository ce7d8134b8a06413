#pragma once
// TutorialFlaggedObject: an object the player's tutorial progress reveals. It shows while its flag
// condition holds (and, when it names one, while that tutorial is the one playing) and hides otherwise. It
// looks again whenever the flags change, a tutorial ends and before every save, and notes when a step
// starts that a tutorial is running. It keeps listening while hidden, so it comes back when the flags
// allow. This base hides by deactivating the object; the interface kinds fade it instead.
//
// Fields: "showingFlags" (a tutorial flag condition; empty: always), "showDuringSpecificTutorial" (a
// tutorial's resource path, or nothing).
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "playerdata/records/tutorial_flag_condition.h"

namespace engine {
class FieldReader;
}

namespace sy {

struct TutorialRunnerEvents;

class TutorialFlaggedObject : public engine::Behaviour {
  public:
    TutorialFlagCondition showingFlags;
    std::string showDuringSpecificTutorial;
    bool tutorialRunning = false;
    bool initialised = false;
    /// The runners' events it follows; when not handed one, at start those of the tutorials its scene's
    /// context was given (none without: it then follows the flags and saves only).
    TutorialRunnerEvents* runnerEvents = nullptr;

    TutorialFlaggedObject() = default;
    TutorialFlaggedObject(const TutorialFlaggedObject& other);

    void Read(const engine::FieldReader& r);

    virtual bool ShouldElementBeShowing() const;
    /// Shows or hides (and, for interface kinds, highlights) as the active player's flags say now.
    virtual void CheckAllFlagConditions();
    /// Follows the flags, the tutorial steps and the saves from now on, and evaluates (once; Start does it
    /// too). Whoever attaches a flagged component to an object that is switched off calls it, as the
    /// object's Start would wait until something else switched it on.
    void StartListening();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    virtual void DidShow();
    virtual void DidHide();
    /// The tutorial named is the one a runner is playing now.
    bool IsRunningTutorial(const std::string& tutorial) const;

  private:
    engine::SubscriptionSet events_;
    bool listening_ = false;
};

}  // namespace sy
