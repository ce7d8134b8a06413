#pragma once
// TrackFlashingHighlight: flashes a highlight strip when a connection is laid: a calm fade from opaque
// white for a train sent to its own exit, a quick saw-tooth for one sent elsewhere. Each iteration starts
// the colour property at opaque white and runs it to transparent white; once faded the strip stays hidden
// until Reset shows it again in its default colour.
#include <memory>
#include <string>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace sy {

/// The timing of one kind of flash.
struct TrackFlashData {
    float totalLength = 1.0f;
    float delay = 0.0f;
    int repetitions = 1;
};

class TrackFlashingHighlight : public engine::Behaviour {
  public:
    enum class FlashType { CorrectTrack = 0, IncorrectTrack = 1 };

    TrackFlashData correctDestinationData{0.6f, 0.0f, 1};
    TrackFlashData incorrectDestinationData{0.9f, 0.0f, 3};
    std::string colorProperty = "_Color";
    engine::Color defaultColor = engine::Color::White();
    float defaultAlpha = 1.0f;

    void SetRenderer(engine::Renderer* renderer);
    void SetColorProperty(const std::string& name) { colorProperty = name; }
    void SetDefaultColor(const engine::Color& c) {
        defaultColor = c;
        defaultAlpha = c.a;
    }
    void Initialize() { Reset(); }
    void Reset();
    void Flash(FlashType type);

    bool flashing() const { return running_; }
    /// The colour the flash shows `t` seconds into it.
    engine::Color ColourAt(float t) const;
    void Update() override;

  private:
    engine::Material* material() const;

    engine::Ref<engine::Renderer> renderer_;
    bool running_ = false;
    FlashType type_ = FlashType::CorrectTrack;
    float elapsed_ = 0.0f;
};

}  // namespace sy
