/*
 * Connects tutorial steps to saving, notifications, rating and goals. Read checks the authored
 * choices, and the step's start or end then passes them on: to the PlayerProgression instance for
 * saving, and through the context's events for the rest. A missing service never stops the step:
 * it is skipped, with a warning for notifications and rating.
 */
#include "tutorials/steps/tutorial_step_component_player_services.h"

#include <string>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "playerdata/player_progression.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentPreventSavingPlayerData);
SY_REGISTER_DATA_ASSET(TutorialStepComponentRequestPushNotifications);
SY_REGISTER_DATA_ASSET(TutorialStepComponentAskForRating);
SY_REGISTER_DATA_ASSET(TutorialStepComponentEnableGoals);

namespace {

// Reads a whole number that stands for a choice from 0 to `highest`, both included. A value
// outside is reported through r.Fail under its own key; with highest 1, a 2 gives "wants 0 to 1,
// got 2".
int ReadPlayerServicesChoice(const engine::FieldReader& r, std::string_view key, int fallback, int highest) {
    const int v = r.Get<int>(key, fallback);
    if (v < 0 || v > highest)
        r.Fail(key, "wants 0 to " + std::to_string(highest) + ", got " + std::to_string(v));
    return v;
}

}  // namespace

void TutorialStepComponentPreventSavingPlayerData::Read(const engine::FieldReader& r) {
    r.Read("blockMask", blockMask);
    constexpr std::int32_t kAllReasons = 1 | 2 | 4 | 8;
    // At least one known bit must be set and no other. With kAllReasons at 15, a mask of 6 (2 and
    // 4) passes, 0 fails the first test, and 16 fails the second, as 16 & ~15 leaves 16.
    if (blockMask <= 0 || (blockMask & ~kAllReasons) != 0)
        r.Fail("blockMask", "wants bits of 1, 2, 4 and 8, got " + std::to_string(blockMask));
    const std::string state = r.Get<std::string>("savingState", "ALLOWED");
    if (state == "ALLOWED") {
        savingState = BlockState::ALLOWED;
    } else if (state == "BLOCKED") {
        savingState = BlockState::BLOCKED;
    } else {
        r.Fail("savingState", "wants ALLOWED or BLOCKED, got \"" + state + "\"");
    }
}

void TutorialStepComponentPreventSavingPlayerData::StepStarted(const TutorialStepContext& /*context*/) {
    // Checked before instance() is dereferenced; with no progression loaded there is no saving to
    // block.
    if (!PlayerProgression::IsLoaded()) return;
    PlayerProgression& progression = *PlayerProgression::instance();
    if (savingState == BlockState::BLOCKED) {
        progression.BlockSavingOfPlayerData(blockMask);
    } else {
        // Lifts only the reasons in this mask, so the lifting step needs the same bits as the step
        // that blocked.
        progression.UnblockSavingOfPlayerData(blockMask);
    }
}

void TutorialStepComponentRequestPushNotifications::Read(const engine::FieldReader& r) {
    r.Read("doOnStepStarted", doOnStepStarted);
    noteType = ReadPlayerServicesChoice(r, "noteType", 0, 1);
}

// Shared by StepStarted and StepEnded, which test doOnStepStarted in opposite ways, so one run of
// the step asks once. The callback is tested as well as the events, since it may be unset.
void TutorialStepComponentRequestPushNotifications::Request(const TutorialStepContext& context) const {
    if (context.events && context.events->requestNotifications) {
        context.events->requestNotifications(noteType);
    } else {
        engine::Log::Warning("Tutorial step: no notification service to ask for permission");
    }
}

void TutorialStepComponentRequestPushNotifications::StepStarted(const TutorialStepContext& context) {
    if (doOnStepStarted) Request(context);
}

void TutorialStepComponentRequestPushNotifications::StepEnded(const TutorialStepContext& context) {
    if (!doOnStepStarted) Request(context);
}

void TutorialStepComponentAskForRating::StepStarted(const TutorialStepContext& context) {
    if (context.events && context.events->askForRating) {
        context.events->askForRating();
    } else {
        engine::Log::Warning("Tutorial step: no rating service to ask");
    }
}

void TutorialStepComponentEnableGoals::Read(const engine::FieldReader& r) {
    whichObjectives = ReadPlayerServicesChoice(r, "whichObjectives", 0, 2);
    showType = ReadPlayerServicesChoice(r, "showType", 0, 2);
}

void TutorialStepComponentEnableGoals::StepStarted(const TutorialStepContext& context) {
    if (context.events) context.events->OnGoalsStepStarted.Invoke(whichObjectives, showType);
}

// Sends the same pair as the start did, so a listener can match the two without keeping the choice
// itself.
void TutorialStepComponentEnableGoals::StepEnded(const TutorialStepContext& context) {
    if (context.events) context.events->OnGoalsStepEnded.Invoke(whichObjectives, showType);
}

}  // namespace sy
