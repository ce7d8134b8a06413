#pragma once
// TrackFlashingHighlight: flashes a highlight strip when a connection is laid: a calm fade from opaque
// white for a train sent to its own exit, a quick saw-tooth for one sent elsewhere. Each iteration starts
// the colour property at opaque white and runs it to transparent white; once faded the strip stays hidden
// until Reset shows it again in its default colour.
//
// The two flashes' timings are data assets (round/feedback/flash_correct, flash_incorrect), loaded when
// the highlight is first made.
#include <memory>
#include <string>

#include "engine/assets/data_asset.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/ease.h"

namespace engine {
class FieldReader;
class Material;
class Renderer;
}  // namespace engine

namespace sy {

/// The timing of one kind of flash: its length, the wait before it, how often it runs and the curve of
/// each fade. Authored: "totalLength", "delay" (seconds, 0 or more), "repetitions" (1 or more), "ease" (an
/// ease name such as "QuadOut"); a bad value is logged with the file and field and its default kept.
class TrackFlashData : public engine::DataAsset {
  public:
    static constexpr const char* CORRECT_RESOURCE = "round/feedback/flash_correct";
    static constexpr const char* INCORRECT_RESOURCE = "round/feedback/flash_incorrect";

    TrackFlashData() = default;
    TrackFlashData(float length, float wait, int reps, engine::EaseType easing = engine::EaseType::Linear)
        : totalLength(length), delay(wait), repetitions(reps), ease(easing) {}

    float totalLength = 1.0f;
    float delay = 0.0f;
    int repetitions = 1;
    engine::EaseType ease = engine::EaseType::Linear;

    float TotalLength() const { return totalLength; }
    float Delay() const { return delay; }
    int Repetitions() const { return repetitions; }
    engine::EaseType EaseType() const { return ease; }
    void Read(const engine::FieldReader& r) override;
};

class TrackFlashingHighlight : public engine::Behaviour {
  public:
    enum class FlashType { CorrectTrack = 0, IncorrectTrack = 1 };

    /// Loaded from their resources when the highlight is initialised and none is set; without one, the
    /// built-in timings below hold.
    std::shared_ptr<const TrackFlashData> correctDestinationData;
    std::shared_ptr<const TrackFlashData> incorrectDestinationData;
    std::string colorProperty = "_Color";
    engine::Color defaultColor = engine::Color::White();
    float defaultAlpha = 1.0f;

    void SetRenderer(engine::Renderer* renderer);
    void SetColorProperty(const std::string& name) { colorProperty = name; }
    void SetDefaultColor(const engine::Color& c) {
        defaultColor = c;
        defaultAlpha = c.a;
    }
    void Initialize();
    void Reset();
    void Flash(FlashType type);

    bool flashing() const { return running_; }
    /// The colour the flash shows `t` seconds into it.
    engine::Color ColourAt(float t) const;
    void Update() override;

  private:
    engine::Material* material() const;
    const TrackFlashData& Data(FlashType type) const;

    engine::Ref<engine::Renderer> renderer_;
    bool running_ = false;
    FlashType type_ = FlashType::CorrectTrack;
    float elapsed_ = 0.0f;
};

}  // namespace sy
