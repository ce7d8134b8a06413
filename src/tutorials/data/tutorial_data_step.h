#pragma once
// TutorialDataStep: one step of a tutorial — its speech text, how it ends (a tap, a timer, a named game
// event, the round's trains or its step components), how it fails, what runs meanwhile and how the round
// behaves. Steps are values: every read of a tutorial hands out a copy, so nothing done to a step at run
// time reaches the asset. The tests here decide, from the step timer alone, when a step's time is up.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/assets/field_reader.h"
#include "tutorials/data/tutorial_flag_data.h"
#include "tutorials/data/tutorial_step_component.h"

namespace sy {

class ControlledSpawnData;
struct TutorialStepContext;

enum class TutorialExitCondition : std::int32_t {
    NONE = 0,
    CLICK2 = 1,
    TIME_UP = 2,
    CLICK = 3,
    PERFORM_ACTION = 4,
    ALL_TRAINS_EXITED = 5,
    STEP_COMPONENT_FINISHED = 6,
};

/// The guide character's face during a step.
enum class CharacterEmotions : std::int32_t { Normal = 0, Excited = 1, Serious = 2, Invisible = 3 };
/// How fast the speech text is typed.
enum class TypeWriterSpeed : std::int32_t { IMMEDIATE = 0, SLOW = 1, MEDIUM = 2, FAST = 3, RUSHED = 4 };

/// One way out of a step.
struct ExitEventData {
    TutorialExitCondition exitCondition = TutorialExitCondition::NONE;
    FloatRange duration;             // seconds of the step timer
    std::int32_t successMetric = 0;  // a number of trains
    std::int32_t actionTrigger = 0;  // a named game event, by its number
    std::int32_t stepDelta = 0;      // used by the additional exits only

    void Read(const engine::FieldReader& r);
};

struct TutorialDataStep {
    using ExitCondition = TutorialExitCondition;

    std::string notes;
    std::string tutorialText;                    // localisation key
    std::vector<std::string> randomTextOptions;  // keys; one of them replaces tutorialText when present
    CharacterEmotions emotiveState = CharacterEmotions::Normal;
    TypeWriterSpeed typewriter = TypeWriterSpeed::IMMEDIATE;
    ExitEventData exitEventData;
    ExitEventData exitEventForFailure;
    std::int32_t goBackOnFail = 0;
    std::int32_t skipStepsForward = 0;
    std::vector<ExitEventData> otherExitConditions;
    std::vector<std::shared_ptr<TutorialStepComponent>> stepComponents;
    bool allowGameToPlay = false;
    bool shouldBeHidden = false;
    bool allowGameInput = false;
    bool clearActiveBoosts = false;
    float gamepace = 0.0f;
    std::shared_ptr<ControlledSpawnData> overrideSpawning;
    /// None for a step authored without flag data (it adds no completion flags).
    std::optional<TutorialFlagData> flagData;

    /// A key of randomTextOptions chosen afresh on every call when there are any, else tutorialText.
    std::string GetTutorialText() const;

    ExitCondition exitCondition() const { return exitEventData.exitCondition; }
    const FloatRange& duration() const { return exitEventData.duration; }
    std::int32_t trainsRequiredForExit() const { return exitEventData.successMetric; }
    std::int32_t exitEventTrigger() const { return exitEventData.actionTrigger; }
    ExitCondition exitConditionFail() const { return exitEventForFailure.exitCondition; }
    const FloatRange& failDuration() const { return exitEventForFailure.duration; }
    std::int32_t trainsRequiredForFailure() const { return exitEventForFailure.successMetric; }
    std::int32_t exitEventTriggerFailure() const { return exitEventForFailure.actionTrigger; }
    bool HasExitConditions() const { return !otherExitConditions.empty(); }
    const std::vector<ExitEventData>& GetAdditionalExitEvents() const { return otherExitConditions; }

    /// Every step component is finished (stops at the first that is not); true without components.
    bool AreTutorialComponentsCompleted() const;
    /// The success exit's time is up at `time` seconds into the step.
    bool IsTimeUp(float time) const { return IsTimeUp(exitEventData, time); }
    bool IsTimeUpForFailure(float time) const { return IsTimeUp(exitEventForFailure, time); }
    /// A tap may end the step at `time`.
    bool CanClickThroughStepAfter(float time) const;
    bool ShouldShowTappingHint(bool tapped, float time) const;

    void DoOnStarted(const TutorialStepContext& context) const;
    void DoOnEnded(const TutorialStepContext& context) const;

    void Read(const engine::FieldReader& r);

  private:
    bool IsTimeUp(const ExitEventData& exit, float time) const;
    bool IsClickExit() const;
};

}  // namespace sy
