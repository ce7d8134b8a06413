/*
 * Fills a step and its exits from authored JSON, then answers timing questions about it while it
 * runs. The success and failure exits share one private time test, which also asks the step
 * components when the exit depends on them. Exits that wait for trains, taps or game events get
 * false from that test, since time alone does not settle them. Taps have their own pair of tests,
 * built on the success exit's duration.
 */
#include "tutorials/data/tutorial_data_step.h"

#include "tutorials/runner/tutorial_runner_context.h"

#include <algorithm>

#include "core/containers/list_utils.h"
#include "round/spawning/controlled_spawn_data.h"
#include "trains/component_base/data_fields.h"
#include "tutorials/data/tutorial_asset_reading.h"

namespace sy {
namespace {

void ReadCondition(const engine::FieldReader& r, TutorialExitCondition& out) {
    using C = TutorialExitCondition;
    data_fields::ReadEnum(r, "exitCondition", out,
                          {{"NONE", C::NONE},
                           {"CLICK2", C::CLICK2},
                           {"TIME_UP", C::TIME_UP},
                           {"CLICK", C::CLICK},
                           {"PERFORM_ACTION", C::PERFORM_ACTION},
                           {"ALL_TRAINS_EXITED", C::ALL_TRAINS_EXITED},
                           {"STEP_COMPONENT_FINISHED", C::STEP_COMPONENT_FINISHED}});
}

// A missing key and an explicit null both give a default exit. Its condition is NONE, which the
// time test answers with false, so a step authored without a failure exit cannot fail by time.
ExitEventData ReadExit(const engine::FieldReader& r, std::string_view key) {
    ExitEventData exit;
    if (r.Has(key) && !r.json().at(key).is_null()) exit.Read(r.Child(key));
    return exit;
}

}  // namespace

void ExitEventData::Read(const engine::FieldReader& r) {
    ReadCondition(r, exitCondition);
    if (r.Has("duration")) {
        const engine::FieldReader d = r.Child("duration");
        d.Read("from", duration.from);
        d.Read("to", duration.to);
    }
    r.Read("successMetric", successMetric);
    r.Read("actionTrigger", actionTrigger);
    r.Read("stepDelta", stepDelta);
}

std::string TutorialDataStep::GetTutorialText() const {
    if (!randomTextOptions.empty()) return ListUtils::RandomItem(randomTextOptions);
    return tutorialText;
}

bool TutorialDataStep::AreTutorialComponentsCompleted() const {
    return std::all_of(stepComponents.begin(), stepComponents.end(),
                       [](const std::shared_ptr<TutorialStepComponent>& c) { return c->IsFinished(); });
}

bool TutorialDataStep::IsTimeUp(const ExitEventData& exit, float time) const {
    switch (exit.exitCondition) {
        // Only the upper bound counts here: with a duration of 2 to 5 the exit is due at 5
        // seconds, and the 2 has no effect.
        case ExitCondition::TIME_UP:
            return time >= exit.duration.Max();
        // Here the bounds mean a minimum stay and a timeout. With 1 to 10, components that finish
        // at 0.4 seconds still hold the step until 1, and unfinished ones are given up on at 10. A
        // negative upper bound turns the timeout off, while 0 makes it due at once. A step without
        // components counts as completed, so it ends at the lower bound.
        case ExitCondition::STEP_COMPONENT_FINISHED:
            if (AreTutorialComponentsCompleted()) return time >= exit.duration.from;
            return exit.duration.to >= 0.0f && time >= exit.duration.to;
        default:
            return false;
    }
}

bool TutorialDataStep::IsClickExit() const {
    return exitCondition() == ExitCondition::CLICK || exitCondition() == ExitCondition::CLICK2;
}

// The comparison is strict: with a duration of 2 to 5 a tap at exactly 2 seconds is still refused,
// and one at 2.1 is accepted.
bool TutorialDataStep::CanClickThroughStepAfter(float time) const {
    return IsClickExit() && duration().Min() < time;
}

// A player who has already tapped gets the hint as soon as a tap would work, others only after the
// longer wait. With 2 to 5, at 3 seconds the hint shows after a tap but not without one.
bool TutorialDataStep::ShouldShowTappingHint(bool tapped, float time) const {
    return IsClickExit() && time > (tapped ? duration().Min() : duration().Max());
}

// The step is const but the components it points to are not. Copies of a step share them, so
// whatever a component changes in itself here is seen through every copy.
void TutorialDataStep::DoOnStarted(const TutorialStepContext& context) const {
    for (const std::shared_ptr<TutorialStepComponent>& c : stepComponents)
        c->StepStarted(context);
}

// Components are told in list order, the same as at the start and not reversed, so one that relies
// on another must allow for that.
void TutorialDataStep::DoOnEnded(const TutorialStepContext& context) const {
    for (const std::shared_ptr<TutorialStepComponent>& c : stepComponents)
        c->StepEnded(context);
}

void TutorialDataStep::Read(const engine::FieldReader& r) {
    r.Read("notes", notes);
    r.Read("tutorialText", tutorialText);
    r.Read("randomTextOptions", randomTextOptions);
    data_fields::ReadEnum(r, "emotiveState", emotiveState,
                          {{"Normal", CharacterEmotions::Normal},
                           {"Excited", CharacterEmotions::Excited},
                           {"Serious", CharacterEmotions::Serious},
                           {"Invisible", CharacterEmotions::Invisible}});
    data_fields::ReadEnum(r, "typewriter", typewriter,
                          {{"IMMEDIATE", TypeWriterSpeed::IMMEDIATE},
                           {"SLOW", TypeWriterSpeed::SLOW},
                           {"MEDIUM", TypeWriterSpeed::MEDIUM},
                           {"FAST", TypeWriterSpeed::FAST},
                           {"RUSHED", TypeWriterSpeed::RUSHED}});
    exitEventData = ReadExit(r, "exitEventData");
    exitEventForFailure = ReadExit(r, "exitEventForFailure");
    r.Read("goBackOnFail", goBackOnFail);
    r.Read("skipStepsForward", skipStepsForward);
    // Emptied first because the loop appends; a second read of the same step would otherwise keep
    // the old exits in front of the new ones.
    otherExitConditions.clear();
    for (const engine::FieldReader& e : r.Array("otherExitConditions")) {
        ExitEventData exit;
        exit.Read(e);
        otherExitConditions.push_back(exit);
    }
    stepComponents =
        tutorial_reading::ReadSubAssets<TutorialStepComponent>(r, "stepComponents", "step component");
    r.Read("allowGameToPlay", allowGameToPlay);
    r.Read("shouldBeHidden", shouldBeHidden);
    r.Read("allowGameInput", allowGameInput);
    r.Read("clearActiveBoosts", clearActiveBoosts);
    r.Read("gamepace", gamepace);
    overrideSpawning = tutorial_reading::ReadOptionalSubAsset<ControlledSpawnData>(r, "overrideSpawning",
                                                                                   "controlled spawn data");
    flagData.reset();
    // An empty object still creates flag data, with its default values; only a missing key or null
    // leaves the step without any.
    if (r.Has("flagData") && !r.json().at("flagData").is_null()) flagData.emplace().Read(r.Child("flagData"));
}

}  // namespace sy
