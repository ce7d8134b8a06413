#pragma once
// A recording stand-in for the round's crash feedback services: flavour texts, localised nouns, currency
// given and the user-interface camera.
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/view/camera.h"
#include "support/played_round.h"
#include "trains/components/crash/crash_feedback_services.h"
#include "trains/trains_round.h"

namespace trains_testing {

class FakeCrashFeedbackServices : public sy::ICrashFeedbackServices {
  public:
    struct Text {
        sy::FlavourTextKind kind;
        engine::Vector3 position;
        std::string text;  // "<template>" when the template's own
    };

    /// Becomes the crash feedback of the round being played (once the test's engine runs).
    void Install() { testing_support::PlayedRound().SetCrashFeedback(this); }

    bool SpawnFlavourText(sy::FlavourTextKind kind, const engine::Vector3& position,
                          const std::string* text) override {
        if (!flavourTextsOn) return false;
        texts.push_back({kind, position, text ? *text : "<template>"});
        return true;
    }
    std::string LocaliseNoun(const std::string& key) const override { return "<b>" + key + "</b>"; }
    void GiveCurrency(const sy::CrashReward& amount, float, float) override { given.push_back(amount); }
    engine::Camera* UiCamera() const override { return uiCamera; }

    bool flavourTextsOn = true;
    engine::Camera* uiCamera = nullptr;
    std::vector<Text> texts;
    std::vector<sy::CrashReward> given;
};

}  // namespace trains_testing
