#pragma once
// StarRowDifficulty: what a city's star row asks of the floating bubble that names the chosen difficulty.
// The bubble itself (with its localised text) is made by the map's presentation, which puts one on every
// row; a row without one simply shows no bubble.
#include "engine/object/component.h"

namespace engine {
class Transform;
}

namespace sy {

class CityLocation;

class StarRowDifficulty : public engine::Behaviour {
  public:
    /// The city's row shows `level` (called when the chosen level may have changed).
    virtual void ShowDifficulty(int level, const CityLocation& city) = 0;
    /// The row opened or folded.
    virtual void SetFocused() = 0;
    virtual void ClearFocus() = 0;
};

}  // namespace sy
