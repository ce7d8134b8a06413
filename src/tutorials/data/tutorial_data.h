#pragma once
// TutorialData: one tutorial of the game, a data asset (data/tutorials/<Name>.json, "type": "TutorialData").
// It is a list of sequences, each naming the guide character and holding steps, plus the tutorial's
// completion rules: the flags that mark it as done, the criteria the game must still meet after its last
// step, and the actions run when the last step has been played, when it is marked as finished and when a
// criterion fails. Only its completion bookkeeping changes at run time; it is never saved.
//
// Its identity (`name`) is `overrideName` when set, else the file name; the save lists completed
// tutorials by it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "playerdata/records/tutorial_complete_flags.h"
#include "tutorials/completion/tutorial_completion_action.h"
#include "tutorials/completion/tutorial_completion_criteria.h"
#include "tutorials/data/tutorial_data_step.h"
#include "tutorials/data/tutorial_flag_data.h"

namespace sy {

class LevelStats;
class TrainsRound;
struct TutorialProgressData;

struct TutorialDataSequence {
    /// The beginning of the guide character's name, compared without regard to case.
    std::string character;
    std::vector<TutorialDataStep> steps;
    std::optional<TutorialFlagData> flagData;

    void Read(const engine::FieldReader& r);
};

class TutorialData : public engine::DataAsset {
  public:
    /// The store platforms a tutorial may be limited to.
    enum class Platforms : std::int32_t { GOOGLE_PLAY = 0, IOS = 1 };

    static inline engine::Event<TutorialData&> OnTutorialSucceeded;
    static inline engine::Event<TutorialData&> OnTutorialFailed;

    // Authored.
    std::string overrideName;
    bool isTutorialReplayable = false;
    bool preventStarSpawningWhileActive = false;
    bool preventExitingEditMode = false;
    bool preventStoppingWhenNoValidPath = false;
    std::vector<TutorialDataSequence> sequences;
    std::vector<Platforms> runOnlyOnPlatforms;  // empty: every platform
    std::vector<std::shared_ptr<TutorialCompletionCriteria>> completionCriteria;
    std::vector<std::shared_ptr<TutorialCompletionAction>> finishedActions;
    std::vector<std::shared_ptr<TutorialCompletionAction>> successActions;
    std::vector<std::shared_ptr<TutorialCompletionAction>> failureActions;
    TutorialCompleteFlags setFlagsOnComplete = TutorialCompleteFlags::NONE;
    /// setFlagsOnComplete OR the flags of every sequence's and step's flag data; computed at load.
    TutorialCompleteFlags flagsToBeSetOnCompletion = TutorialCompleteFlags::NONE;

    ~TutorialData() override;

    std::string name() const { return overrideName.empty() ? engine::Object::name : overrideName; }
    void set_name(const std::string& newName) { engine::Object::name = newName; }

    /// The active player's progress; null without an active save.
    static TutorialProgressData* tutorialProgress();

    bool PreventsStarSpawning() const { return preventStarSpawningWhileActive; }
    bool PreventExitingEditMode() const { return preventExitingEditMode; }
    bool PreventStoppingWhenNoValidPath() const { return preventStoppingWhenNoValidPath; }
    TutorialCompleteFlags CachedFlagsData() const { return flagsToBeSetOnCompletion; }

    bool HasStep(int sequenceIndex, int stepIndex) const;
    /// A copy of the step; an empty step (exit NONE, nothing else) when HasStep fails.
    TutorialDataStep GetStep(int sequenceIndex, int stepIndex) const;
    bool IsEmpty() const { return sequences.empty(); }
    /// Listed as completed and every completion flag set.
    bool HasTutorialBeenCompleted() const;
    bool AreAllFlagsSet() const;
    /// ORs the completion flags into the player's flags and announces the change; no save.
    void SetTutorialFlags();
    /// SetTutorialFlags when a completion flag is missing.
    void CheckFlagsForCompletedTutorial();

    /// After the last step: the finished actions, then the criteria; finished at once without criteria.
    /// `round`, `results`: the round whose trains and statistics the criteria watch and whose trains the
    /// actions act on (null outside a round).
    void MarkTutorialAsFinishedIfCriteriaIsMet(TrainsRound* round = nullptr, LevelStats* results = nullptr);
    /// Flags, name, save, success actions, then OnTutorialSucceeded.
    void MarkTutorialAsFinished();

    // Run-time completion bookkeeping.
    int remainingCriteriaCount() const { return remainingCriteriaCount_; }
    bool listeningForCriteria() const { return listeningForCriteria_; }

    void Read(const engine::FieldReader& r) override;
    void OnLoaded() override { ValidateFlags(); }
    /// Computes flagsToBeSetOnCompletion from the flags the tutorial and its parts set.
    void ValidateFlags();

  private:
    void StartListeningForCriteria(TrainsRound* round, LevelStats* results);
    void StopListeningForCriteria();
    void HandleCriteriaReported(bool success);
    void HandleCriteriaCancelled();

    enum class Verdict { None, Succeeded, Failed, Cancelled };

    int remainingCriteriaCount_ = 0;
    bool listeningForCriteria_ = false;
    bool startingCriteria_ = false;
    Verdict verdictDuringStart_ = Verdict::None;
    /// The round the tutorial was last played to its end in, which its actions act on.
    engine::Ref<TrainsRound> round_;
};

}  // namespace sy
