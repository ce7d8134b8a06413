#pragma once
// MapLocationDifficultyBubble: the small pill floating at a city's chosen star that names the difficulty
// of its next round ("Normal", "Hard", "Chaos", "Chaos+" in the player's language). The pill is as wide as
// its text; during a special event it takes the event's colours.
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class MeshFilter;
class TextMesh;
class Transform;
}  // namespace engine

namespace sy {

class CityLocation;

class MapLocationDifficultyBubble : public engine::Behaviour {
  public:
    /// Makes a bubble with its pill and text under `parent`.
    static MapLocationDifficultyBubble& Create(engine::Transform& parent);

    /// Localisation keys of the levels' names, by level.
    std::vector<std::string> difficultyLevelStrings{"UI_Difficulty_Normal", "UI_Difficulty_Hard",
                                                    "UI_Difficulty_Chaos", "UI_Difficulty_ChaosPlus"};
    /// The pill's width per unit of text width.
    float standardScale = 1.0f;
    engine::Ref<engine::MeshFilter> backgroundMesh;
    engine::Ref<engine::TextMesh> textMesh;

    /// The pill of the city's special event, else the plain one.
    void SetLocation(const CityLocation& city);
    /// Shows the name of `level` (clamped into the list).
    void SetDifficulty(int level);
    int difficulty() const { return level_; }
    std::string text() const;

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void FitBackground();

    int level_ = 0;
    engine::Subscription languageChanged_;
};

}  // namespace sy
