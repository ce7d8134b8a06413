/*
 * Reads a tutorial's content and takes it from its finished actions through its criteria to
 * success, failure or cancel. MarkTutorialAsFinishedIfCriteriaIsMet starts the criteria, whose
 * callbacks reach HandleCriteriaReported and HandleCriteriaCancelled, at once or later. They share
 * the listening flag and the remaining count, so reports after a verdict change nothing.
 * ValidateFlags has to run after Read and before completion is tested, because it computes the
 * flag set those tests use.
 */
#include "tutorials/data/tutorial_data.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/active_save.h"
#include "trains/component_base/data_fields.h"
#include "trains/trains_round.h"
#include "tutorials/data/tutorial_asset_reading.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialData);

namespace {

void RunActions(const std::vector<std::shared_ptr<TutorialCompletionAction>>& actions, TrainsRound* round) {
    for (const std::shared_ptr<TutorialCompletionAction>& action : actions) {
        // An action may be a shared asset, so it gets the round immediately before it runs.
        action->SetRound(round);
        action->OnCompletionAction();
    }
}

}  // namespace

void TutorialDataSequence::Read(const engine::FieldReader& r) {
    r.Read("character", character);
    steps.clear();
    for (const engine::FieldReader& s : r.Array("steps"))
        steps.emplace_back().Read(s);
    flagData.reset();
    // Absent and null both leave flagData empty, and the reset above drops the value of an earlier
    // read.
    if (r.Has("flagData") && !r.json().at("flagData").is_null()) flagData.emplace().Read(r.Child("flagData"));
}

TutorialData::~TutorialData() {
    // A tutorial unloaded while its criteria still watch leaves nothing behind in them.
    StopListeningForCriteria();
}

TutorialProgressData* TutorialData::tutorialProgress() {
    // The pointer leads into the active save, so callers fetch it anew and test it for null
    // instead of keeping it.
    PlayerDataStore* save = ActiveSave();
    return save ? &save->tutorialProgress : nullptr;
}

bool TutorialData::HasStep(int sequenceIndex, int stepIndex) const {
    // The order matters: the sequence index is checked against the size before it is used to reach
    // the steps.
    return sequenceIndex >= 0 && stepIndex >= 0 && sequenceIndex < static_cast<int>(sequences.size()) &&
           stepIndex < static_cast<int>(sequences[static_cast<std::size_t>(sequenceIndex)].steps.size());
}

TutorialDataStep TutorialData::GetStep(int sequenceIndex, int stepIndex) const {
    // An index out of range gives a default step; a caller that must tell the difference asks
    // HasStep.
    if (!HasStep(sequenceIndex, stepIndex)) return {};
    return sequences[static_cast<std::size_t>(sequenceIndex)].steps[static_cast<std::size_t>(stepIndex)];
}

bool TutorialData::HasTutorialBeenCompleted() const {
    const TutorialProgressData* progress = tutorialProgress();
    // Without a save the tutorial counts as not completed.
    return progress && progress->IsTutorialComplete(name(), flagsToBeSetOnCompletion);
}

bool TutorialData::AreAllFlagsSet() const {
    const TutorialProgressData* progress = tutorialProgress();
    return progress && progress->VerifyFlags(flagsToBeSetOnCompletion);
}

void TutorialData::SetTutorialFlags() {
    TutorialProgressData* progress = tutorialProgress();
    if (!progress) return;
    // Taken before the merge so that the change notice gets the old flags. With 0b0101 saved and
    // 0b0110 to add, the notice gets 0b0101 while the save holds 0b0111.
    const TutorialCompleteFlags previous = progress->tutorialFlags;
    progress->tutorialFlags |= flagsToBeSetOnCompletion;
    progress->DoOnTutorialProgressDataChanged(previous);
}

void TutorialData::CheckFlagsForCompletedTutorial() {
    const TutorialProgressData* progress = tutorialProgress();
    // When the flags are all set already, nothing is written and no change notice goes out. This
    // restores flags alone and does not mark the tutorial as complete.
    if (progress && !progress->VerifyFlags(flagsToBeSetOnCompletion)) SetTutorialFlags();
}

void TutorialData::MarkTutorialAsFinishedIfCriteriaIsMet(TrainsRound* round, LevelStats* results) {
    // Kept for the success and failure actions, which may run long after this call has returned.
    round_ = round;
    RunActions(finishedActions, round);
    // Ends a listening left over from an earlier call, so that the criteria are not started a
    // second time on top of it.
    StopListeningForCriteria();
    // Criteria that decide while they are being started only record their verdict: the tutorial is
    // finished below, once, and never after a failure or a cancel.
    verdictDuringStart_ = Verdict::None;
    startingCriteria_ = true;
    StartListeningForCriteria(round, results);
    startingCriteria_ = false;
    // With criteria present and no verdict yet, nothing happens here and a later report finishes
    // the tutorial.
    if (completionCriteria.empty() || verdictDuringStart_ == Verdict::Succeeded) MarkTutorialAsFinished();
}

void TutorialData::StartListeningForCriteria(TrainsRound* round, LevelStats* results) {
    remainingCriteriaCount_ = 0;
    if (completionCriteria.empty()) return;
    listeningForCriteria_ = true;
    // Set in full before the loop, since a criterion may report from inside its own start: with
    // three criteria and the first succeeding at once, the count goes from 3 to 2 and the loop
    // goes on.
    remainingCriteriaCount_ = static_cast<int>(completionCriteria.size());
    for (const std::shared_ptr<TutorialCompletionCriteria>& criterion : completionCriteria) {
        criterion->SetRound(round, results);
        // The same pointer is passed again when the listening stops. The callbacks capture it too,
        // so they must not be called once the tutorial is destroyed.
        criterion->StartListeningForCriteria(
            this, [this](bool success) { HandleCriteriaReported(success); },
            [this] { HandleCriteriaCancelled(); });
        // A criterion that decided at once may have ended the listening already.
        if (!listeningForCriteria_) break;
    }
}

void TutorialData::StopListeningForCriteria() {
    if (!listeningForCriteria_) return;
    // Cleared before the loop, so a criterion that reports while being stopped is ignored and a
    // nested call returns at once. After an early break in the start, the loop also reaches
    // criteria that were never started, so they have to accept a stop without a start.
    listeningForCriteria_ = false;
    for (const std::shared_ptr<TutorialCompletionCriteria>& criterion : completionCriteria)
        criterion->StopListeningForCriteria(this);
}

void TutorialData::HandleCriteriaReported(bool success) {
    if (!listeningForCriteria_) return;
    if (!success) {
        remainingCriteriaCount_ = 0;
        // One failure decides for all criteria. Listening ends before the actions and the event
        // run, so whatever they set off cannot bring a second verdict.
        StopListeningForCriteria();
        if (startingCriteria_) verdictDuringStart_ = Verdict::Failed;
        // Failure actions run here even during the start, whereas a success during the start is
        // left to the caller.
        RunActions(failureActions, round_.Get());
        OnTutorialFailed.Invoke(*this);
        return;
    }
    // Successes are counted without regard to which criterion sent them: with two criteria the
    // first report leaves 1 and returns, the second reaches 0 and finishes.
    --remainingCriteriaCount_;
    if (remainingCriteriaCount_ > 0) return;
    StopListeningForCriteria();
    if (startingCriteria_) {
        verdictDuringStart_ = Verdict::Succeeded;
    } else {
        MarkTutorialAsFinished();
    }
}

void TutorialData::HandleCriteriaCancelled() {
    if (!listeningForCriteria_) return;
    remainingCriteriaCount_ = 0;
    StopListeningForCriteria();
    // A cancel runs no actions and invokes no event; the tutorial just stays unfinished.
    if (startingCriteria_) verdictDuringStart_ = Verdict::Cancelled;
}

void TutorialData::MarkTutorialAsFinished() {
    // The flags and the completion mark are written before DoSave, so the save request covers
    // both. The success actions and the event come last and run even when there is no save to
    // write to.
    SetTutorialFlags();
    if (TutorialProgressData* progress = tutorialProgress()) progress->MarkTutorialAsComplete(name());
    if (PlayerProgression::IsInitialised())
        PlayerProgression::instance()->DoSave(SavePriority::PRIORITY_MEDIUM);
    RunActions(successActions, round_.Get());
    OnTutorialSucceeded.Invoke(*this);
}

void TutorialData::ValidateFlags() {
    // Starts from the tutorial's own flags and adds those of its sequences and steps. The result
    // replaces the previous set, so flags removed from the data do not linger after another call.
    TutorialCompleteFlags flags = setFlagsOnComplete;
    for (const TutorialDataSequence& sequence : sequences) {
        if (sequence.flagData) flags |= sequence.flagData->flagsToSet;
        for (const TutorialDataStep& step : sequence.steps)
            if (step.flagData) flags |= step.flagData->flagsToSet;
    }
    flagsToBeSetOnCompletion = flags;
}

void TutorialData::Read(const engine::FieldReader& r) {
    r.Read("overrideName", overrideName);
    r.Read("isTutorialReplayable", isTutorialReplayable);
    r.Read("preventStarSpawningWhileActive", preventStarSpawningWhileActive);
    r.Read("preventExitingEditMode", preventExitingEditMode);
    r.Read("preventStoppingWhenNoValidPath", preventStoppingWhenNoValidPath);
    // Cleared first, so that reading again replaces the sequences instead of appending to them.
    sequences.clear();
    for (const engine::FieldReader& s : r.Array("sequences"))
        sequences.emplace_back().Read(s);
    runOnlyOnPlatforms.clear();
    if (r.Has("runOnlyOnPlatforms")) {
        for (const engine::FieldReader& p : r.Array("runOnlyOnPlatforms")) {
            const nlohmann::json& j = p.json();
            // Either the name or the number is accepted, and an unknown entry fails the asset
            // instead of being skipped.
            if (j == "GOOGLE_PLAY" || j == 0) {
                runOnlyOnPlatforms.push_back(Platforms::GOOGLE_PLAY);
            } else if (j == "IOS" || j == 1) {
                runOnlyOnPlatforms.push_back(Platforms::IOS);
            } else {
                p.Fail({}, "expected \"GOOGLE_PLAY\" or \"IOS\", got " + j.dump());
            }
        }
    }
    completionCriteria = tutorial_reading::ReadSubAssets<TutorialCompletionCriteria>(r, "completionCriteria",
                                                                                     "completion criterion");
    finishedActions =
        tutorial_reading::ReadSubAssets<TutorialCompletionAction>(r, "finishedActions", "completion action");
    successActions =
        tutorial_reading::ReadSubAssets<TutorialCompletionAction>(r, "successActions", "completion action");
    failureActions =
        tutorial_reading::ReadSubAssets<TutorialCompletionAction>(r, "failureActions", "completion action");
    // An absent field keeps the present value. The set used for completion does not change until
    // ValidateFlags runs.
    setFlagsOnComplete = tutorial_reading::ReadFlags(r, "setFlagsOnComplete", setFlagsOnComplete);
}

}  // namespace sy
