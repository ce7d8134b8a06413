#pragma once
// TutorialRunner: plays one tutorial inside a host window. It walks the sequences and steps in order, puts
// the guide character and the speech bubble up with each step's text, starts and ends the step components,
// watches each step's exits (taps, timers, named game events, the round's trains, the components' own
// completion), moves forward on success and back on failure, sets the sequences' and steps' progress
// flags, and after the last step hands the tutorial to its completion procedure. The host feeds it one
// update per frame and forwards taps; what it needs of the game it is given in its context.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/runner/tutorial_runner_context.h"
#include "tutorials/runner/tutorial_train_counter.h"

namespace engine {
class Transform;
}

namespace sy {

class NotifyOnEvent;
class TutorialCharacterAnimator;
class TutorialImpatientHand;
class TutorialSpeechBubble;

class TutorialRunner {
  public:
    /// Makes one guide character (by template name) or the bubble under an attach point.
    using CharacterFactory =
        std::function<TutorialCharacterAnimator*(engine::Transform& parent, const std::string& name)>;
    using BubbleFactory = std::function<TutorialSpeechBubble*(engine::Transform& parent)>;

    /// One additional exit of a step: listens to its game event, or answers the timer and train tests.
    class StepEventNotifier {
      public:
        StepEventNotifier(const ExitEventData& data, TutorialRunner& runner);
        ~StepEventNotifier();
        bool IsTimeUpForEvent(float time) const;
        bool CheckTrainsEndCondition();
        void Stop();
        const ExitEventData& data() const { return data_; }

      private:
        ExitEventData data_;
        TutorialRunner& runner_;
        std::unique_ptr<NotifyOnEvent> hook_;
    };

    TutorialRunner();
    ~TutorialRunner();
    TutorialRunner(const TutorialRunner&) = delete;
    TutorialRunner& operator=(const TutorialRunner&) = delete;

    // Host data.
    std::vector<std::string> tutCharactersRef;  // the guide characters' template names
    engine::Ref<engine::Transform> attachPointForTutorialCharacters;
    engine::Ref<engine::Transform> attachPointForTutorialSpeechBubble;
    engine::Ref<TutorialImpatientHand> tappingHand;
    CharacterFactory makeCharacter;
    BubbleFactory makeSpeechBubble;
    /// A key's text in the player's language (empty when missing).
    std::function<std::string(const std::string&)> localise;
    /// Seconds of the frame (the engine's frame time unless a test sets it).
    std::function<float()> frameTime;
    /// What the components and the exits use of the game.
    TutorialStepContext context;

    void RunTutorial(std::shared_ptr<TutorialData> data, ITutorialHost& window);
    void Update();
    void OnPointerClick();
    bool IsTutorialFinished() const;
    bool IsTutorialRunning() const { return !IsTutorialFinished(); }
    /// A step is ending or beginning now (its components are being started or ended): a state change its
    /// components make is theirs, not the player leaving the tutorial.
    bool IsChangingStep() const { return changingStep_ > 0; }
    void FinishTuteIfOnLastStep();
    void LoadTutorialAssets();
    void UnloadTutorialAssets();
    void DoStepFailed() { ChangeStep(-activeStep().goBackOnFail); }

    const TutorialDataSequence* activeSequence() const;
    /// The step playing now (an empty step outside the sequence); valid until the tutorial changes.
    const TutorialDataStep& activeStep() const;
    bool ActiveSequenceIsInRange() const;
    bool ActiveStepIsInRange() const;
    /// "[TutRunner: Not Active]", "[TutRunner: {name} FINISHED]" or "[TutRunner: {name}.{seq}.{step}]".
    std::string GetActiveState() const;

    const std::shared_ptr<TutorialData>& tutorialData() const { return tutorialData_; }
    int sequenceIndex() const { return sequenceIndex_; }
    int stepIndex() const { return stepIndex_; }
    float stepTimer() const { return stepTimer_; }
    bool requestedTapFastForward() const { return requestedTapFastForward_; }
    TutorialSpeechBubble* speechBubble() const;
    std::vector<TutorialCharacterAnimator*> characters() const;
    TutorialCharacterAnimator* activeCharacter() const;
    const TutorialTrainCounter* trainCounter() const { return trainCounter_.get(); }
    /// The step's text as shown (after localisation and parameters).
    const std::string& currentText() const { return currentText_; }

    /// Moves by n steps (negative: back).
    void ChangeStep(int n);
    void DoNextStep();

  private:
    void StartNewSequence();
    void ChooseCharacter(const std::string& character);
    void BeginStep();
    void EndStep();
    void SetUpExitConditions(const TutorialDataStep& step);
    void StopStepListeners();
    void ApplyFlags(const std::optional<TutorialFlagData>& flags, TutorialFlagData::Order order) const;
    std::string MakeStepText(const TutorialDataStep& step) const;
    TutorialRunnerEvents* events() const { return context.events; }

    std::shared_ptr<TutorialData> tutorialData_;
    ITutorialHost* window_ = nullptr;
    int sequenceIndex_ = -1;
    int stepIndex_ = 0;
    int changingStep_ = 0;
    float stepTimer_ = 0.0f;
    bool requestedTapFastForward_ = false;
    bool assetsLoaded_ = false;
    std::vector<engine::Ref<TutorialCharacterAnimator>> characters_;
    engine::Ref<TutorialSpeechBubble> speechBubble_;
    engine::Ref<TutorialCharacterAnimator> activeCharacter_;
    std::unique_ptr<NotifyOnEvent> successNotifier_;
    std::unique_ptr<NotifyOnEvent> failureNotifier_;
    std::vector<std::unique_ptr<StepEventNotifier>> eventNotifiers_;
    std::unique_ptr<TutorialTrainCounter> trainCounter_;
    std::string currentText_;
};

}  // namespace sy
