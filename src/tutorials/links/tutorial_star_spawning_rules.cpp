/*
 * Registers itself on the round's context while enabled and answers whether a train's star stays
 * away, running its checks until one says so. What it knows of the player and the round comes
 * through the services callbacks, each of which may be unset.
 */
#include "tutorials/links/tutorial_star_spawning_rules.h"

#include "engine/assets/field_reader.h"
#include "engine/log/log.h"
#include "playerdata/records/tutorial_flag_condition.h"
#include "playerdata/records/tutorial_progress_data.h"
#include "round/assembly/round_context.h"
#include "trains/data/component_misc_data.h"
#include "tutorials/data/tutorial_data.h"

namespace sy {

void TutorialStarSpawningRules::OnEnable() {
    if (RoundContext* round = RoundContext::Of(*this)) round->SetStarSpawningRules(this);
}

void TutorialStarSpawningRules::OnDisable() {
    RoundContext* round = RoundContext::Of(*this);
    // Cleared only if these rules are still the registered ones, so others set in the meantime are
    // not removed.
    if (round && round->starSpawningRules() == this) round->SetStarSpawningRules(nullptr);
}

bool TutorialStarSpawningRules::IsStarSpawningDisabled(const ComponentTrainStar& data) const {
    // Anything but a JSON object counts as no condition, and the check is passed over.
    if (data.showStarsCondition.is_object()) {
        TutorialFlagCondition condition;
        try {
            condition.Read(engine::FieldReader(data.showStarsCondition, data.name, "showStarsCondition"));
        } catch (const engine::AssetError& e) {
            // A condition that cannot be read does not keep the star away.
            engine::Log::Error("{0}; the train's star is placed", e.what());
            // Reading may have filled some fields before it threw, so the condition starts afresh.
            condition = TutorialFlagCondition{};
        }
        const TutorialProgressData* progress = services.progress ? services.progress() : nullptr;
        // Missing progress does not skip the check: the condition is tested against NONE, so one
        // that needs a flag can still withhold the star.
        const TutorialCompleteFlags flags = progress ? progress->tutorialFlags : TutorialCompleteFlags::NONE;
        if (!condition.CheckCondition(flags)) return true;
    }
    const std::string running = services.tutorialInProgress ? services.tutorialInProgress() : std::string();
    if (!running.empty() && services.findTutorial) {
        const std::shared_ptr<const TutorialData> tutorial = services.findTutorial(running);
        // A running tutorial whose data is not found has no say, and the wind check still follows.
        if (tutorial && tutorial->PreventsStarSpawning()) return true;
    }
    return services.windRound && services.windRound();
}

}  // namespace sy
