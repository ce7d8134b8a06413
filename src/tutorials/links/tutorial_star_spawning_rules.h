#pragma once
// TutorialStarSpawningRules: the round's rules for placing stars on its trains. A train gets no star when
// its star settings' show-stars condition is not met by the player's progress flags, while a round
// tutorial runs whose data keeps stars away, or in a wind round (wind rounds carry no stars). It is
// made on the round's object and answers for the round while it is enabled.
#include <functional>
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "round/stars/train_star.h"

namespace sy {

struct TutorialProgressData;
class TutorialData;

class TutorialStarSpawningRules final : public engine::Behaviour, public StarSpawningRules {
  public:
    /// What the rules look at, given by the round part that makes them; an unset answer is "none".
    struct Services {
        /// The player's tutorial progress (null: no flags).
        std::function<const TutorialProgressData*()> progress;
        /// The name of the round tutorial running now (empty: none).
        std::function<std::string()> tutorialInProgress;
        std::function<std::shared_ptr<const TutorialData>(const std::string&)> findTutorial;
        /// The round's wind is blowing.
        std::function<bool()> windRound;
    };
    Services services;

    bool IsStarSpawningDisabled(const ComponentTrainStar& data) const override;

    /// Answer for the round of this scene while enabled.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sy
