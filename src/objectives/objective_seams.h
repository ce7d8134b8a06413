#pragma once
// ObjectiveSeams: what the objectives ask of modules built on top of them (tutorials, the world map's
// screens, the round's event dressing). The game's assembly owns one for the run, has those modules fill
// it, and hands it to the objectives' system, which passes it on to every objective it makes. Unset, the
// answers are the safe "no".
#include <functional>
#include <string>

#include "engine/event/event.h"
#include "playerdata/player_progression.h"
#include "playerdata/records/tutorial_complete_flags.h"
#include "playerdata/save/active_save.h"

namespace sy::objectives {

class CityObjective;

struct ObjectiveSeams {
    /// Whether the tutorial at the resource path has been completed.
    std::function<bool(const std::string&)> tutorialCompleted;
    /// Queues the tutorial at the resource path.
    std::function<void(const std::string&)> queueTutorial;
    /// Marks the tutorial at the resource path finished.
    std::function<void(const std::string&)> markTutorialFinished;
    /// The objective panel is to remove a single-attempt objective that was attempted already.
    std::function<void(CityObjective&)> singleShotObjectiveNeedsToBeKilled;

    /// Whether the debug options panel is switched on.
    std::function<bool()> debugOptionsEnabled;
    /// The decoration set of the round about to be loaded (the presentation's event dressing).
    std::function<void(const std::string&)> setRoundDecoration;

    /// A single-attempt objective was shown as failed; raised by the objective panel.
    static inline engine::Event<> OnObjectiveFailed;
    /// A tutorial succeeded; raised by the tutorials.
    static inline engine::Event<> OnTutorialSucceeded;

    bool TutorialCompleted(const std::string& tutorial) const {
        return tutorialCompleted && tutorialCompleted(tutorial);
    }
    void QueueTutorial(const std::string& tutorial) const {
        if (queueTutorial) queueTutorial(tutorial);
    }
    void MarkTutorialFinished(const std::string& tutorial) const {
        if (markTutorialFinished) markTutorialFinished(tutorial);
    }
    bool DebugOptionsEnabled() const { return debugOptionsEnabled && debugOptionsEnabled(); }
    /// The flag in the active save's tutorial progress; false without a save.
    static bool TutorialFlagSet(TutorialCompleteFlags flag) {
        PlayerDataStore* save = ActiveSave();
        return save && save->GetTutorialProgress().IsSet(flag);
    }
    /// Asks the save owner for a save; nothing without one.
    static void RequestSave(SavePriority priority) {
        if (PlayerProgression::IsLoaded()) PlayerProgression::instance()->DoSave(priority);
    }
};

}  // namespace sy::objectives
