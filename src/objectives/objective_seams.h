#pragma once
// ObjectiveSeams: what the objectives ask of modules built on top of them (tutorials, the world map's
// screens). Those modules fill the hooks when they start; without them the answers are the safe "no".
// Tests reset them with Reset.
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
    static inline std::function<bool(const std::string&)> tutorialCompleted;
    /// Queues the tutorial at the resource path.
    static inline std::function<void(const std::string&)> queueTutorial;
    /// Marks the tutorial at the resource path finished.
    static inline std::function<void(const std::string&)> markTutorialFinished;
    /// The objective panel is to remove a single-attempt objective that was attempted already.
    static inline std::function<void(CityObjective&)> singleShotObjectiveNeedsToBeKilled;

    /// Whether the debug options panel is switched on.
    static inline std::function<bool()> debugOptionsEnabled;
    /// The decoration set of the round about to be loaded (the presentation's event dressing).
    static inline std::function<void(const std::string&)> setRoundDecoration;

    /// A single-attempt objective was shown as failed; raised by the objective panel.
    static inline engine::Event<> OnObjectiveFailed;
    /// A tutorial succeeded; raised by the tutorials.
    static inline engine::Event<> OnTutorialSucceeded;

    static bool TutorialCompleted(const std::string& tutorial) {
        return tutorialCompleted && tutorialCompleted(tutorial);
    }
    static void QueueTutorial(const std::string& tutorial) {
        if (queueTutorial) queueTutorial(tutorial);
    }
    /// The flag in the active save's tutorial progress; false without a save.
    static bool TutorialFlagSet(TutorialCompleteFlags flag) {
        PlayerDataStore* save = ActiveSave();
        return save && save->GetTutorialProgress().IsSet(flag);
    }
    /// Asks the save owner for a save; nothing without one.
    static void RequestSave(SavePriority priority) {
        if (PlayerProgression::IsLoaded()) PlayerProgression::instance()->DoSave(priority);
    }
    static void Reset() {
        tutorialCompleted = nullptr;
        queueTutorial = nullptr;
        markTutorialFinished = nullptr;
        singleShotObjectiveNeedsToBeKilled = nullptr;
        debugOptionsEnabled = nullptr;
        setRoundDecoration = nullptr;
    }
};

}  // namespace sy::objectives
