#pragma once
// ShowTutorialOnCondition: the base of the scene components that queue a tutorial when something happens
// on the world map. It queues its tutorial when the tutorial is set, has not been completed, nothing else
// waits in the queue and (when asked) its flag condition holds. Each kind says what it listens to: it
// starts listening when first active and stops when destroyed.
//
// Fields (World scene): "tutorialToPlay" (a tutorial's resource path), "useTutorialFlagsToDelayTutorial"
// (false), "runTutorialFlags" (a tutorial flag condition).
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "playerdata/records/tutorial_flag_condition.h"

namespace engine {
class FieldReader;
}

namespace sy {

class TutorialData;

class ShowTutorialOnCondition : public engine::Behaviour {
  public:
    std::string tutorialToPlay;
    bool useTutorialFlagsToDelayTutorial = false;
    TutorialFlagCondition runTutorialFlags;

    ShowTutorialOnCondition() = default;
    ShowTutorialOnCondition(const ShowTutorialOnCondition& other);

    /// Reads the three base fields.
    void Read(const engine::FieldReader& r);
    /// Queues the tutorial when it may be shown now; true when it was queued.
    virtual bool AttemptShowTutorial();

  protected:
    void Start() override { Init(); }
    void OnDestroy() override { CleanUp(); }
    virtual void Init() = 0;
    virtual void CleanUp() = 0;
    /// The tutorial, loaded; null (logged by the loader) when the path names none.
    std::shared_ptr<TutorialData> LoadTutorial() const;
};

}  // namespace sy
