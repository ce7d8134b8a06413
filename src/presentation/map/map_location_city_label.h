#pragma once
// MapLocationCityLabel: the lines a city's name plate on the map carries besides the name: under the plate
// the best score of the city's first level ("Best: {0}", shown once there is a score), and, while a crash
// objective dresses the city in its custom plate, the crash-test text in place of the name. A custom plate
// hides the score line; the normal plate brings it back. The texts follow a change of language.
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace engine {
class TextMesh;
}  // namespace engine

namespace sy {

class MapLocationBase;

class MapLocationCityLabel : public engine::Behaviour {
  public:
    static constexpr const char* HIGHSCORE_KEY = "UI_Map_Highscore";
    static constexpr const char* CRASH_TEST_KEY = "UI_Map_CrashTest";
    static constexpr float LINE_SIZE = 0.6f;

    /// Adds the label's lines to `base`'s plate (once; the existing label when it has one). Null when the
    /// base has no plate.
    static MapLocationCityLabel* AddTo(MapLocationBase& base);

    /// The best score shown under the plate; 0 or less shows no line.
    void SetHighscore(int score);
    int highscore() const { return highscore_; }
    /// The plate is a custom one: the score line hides, and with `useCrashTestLabel` the crash-test text
    /// stands in place of the name.
    void ShowCustomLabel(bool useCrashTestLabel);
    /// The normal plate again: the name and the score line are back.
    void ClearCustomLabel();

    bool IsShowingHighscore() const;
    bool IsShowingCrashTestLabel() const;
    bool IsShowingName() const;
    std::string highscoreText() const;
    std::string crashTestText() const;

  protected:
    void OnDestroy() override;

  private:
    void Apply();
    void Relabel();
    void FitScorePlate();

    engine::Ref<MapLocationBase> base_;
    engine::Ref<engine::TextMesh> highscoreLine_;
    engine::Ref<engine::TextMesh> crashTestLine_;
    engine::Ref<engine::GameObject> scorePlate_;
    int highscore_ = 0;
    bool custom_ = false;
    bool crashTest_ = false;
    engine::Subscription language_;
};

}  // namespace sy
