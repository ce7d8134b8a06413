#pragma once
// FactoryConnectionTileValue: one tier cell (Wood, Iron or Alloy) of a factory window's slot row: a bar
// filled by the share of the path's tiles of at least that value, a tick when it is full, and, when the
// tier's key was newly earned, a sparkle and a rocking cell after a delay (so that the new keys of a list
// play one after another). With the city's colours a full cell takes the city's colour.
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

namespace sy {

class MapTileLocation;

class FactoryConnectionTileValue : public engine::Behaviour {
  public:
    engine::Ref<MapTileLocation> city;
    bool useCityColoursForComplete = false;
    engine::Ref<engine::ui::Image> progressBarImage;
    engine::Ref<engine::ui::Image> tickImage;
    engine::Ref<engine::ui::Image> completeBgImage;
    engine::Color fillBgColour{0.20f, 0.26f, 0.34f, 1.0f};
    engine::Color completeBgColour{0.30f, 0.62f, 0.36f, 1.0f};
    /// Shown (and popped) as the new key's sparkle.
    engine::Ref<engine::GameObject> sparkles;
    /// The cell rocks while set (the new key's feedback); its phase in seconds.
    bool rocking = false;
    float fill() const { return fill_; }
    bool sparkled() const { return sparkled_; }

    void LoadInitialData(MapTileLocation* city, float fill, bool isNewKey, float delay, bool useCityColours);
    void UpdateColours();

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine DelayedShowNewKeyFeedback(float delay);

    float fill_ = 0.0f;
    float rockTime_ = 0.0f;
    bool sparkled_ = false;
    engine::RoutineHandle feedback_;
};

}  // namespace sy
