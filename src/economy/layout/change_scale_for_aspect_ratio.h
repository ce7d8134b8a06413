#pragma once
// ChangeScaleForAspectRatio: scales its object by one factor on a portrait screen and another on a
// landscape one, switching when the screen turns. A shop window sized for a landscape screen stays whole
// on a portrait one.
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace sy::economy {

class ChangeScaleForAspectRatio : public engine::Behaviour {
  public:
    /// Portrait at or below this aspect ratio (width / height).
    float switchWhenAspectLessThan = 1.0f;
    float landscapeScaleMult = 1.0f;
    float portraitScaleMult = 1.0f;

    /// Applies the factor of the screen's shape now; applying it twice leaves the same scale.
    void UpdateLayout();
    void OnWindowResize(int width, int height, float aspect);
    float appliedFactor() const { return prevMult_; }

  protected:
    void Start() override;
    void OnDestroy() override { resized_.Reset(); }

  private:
    engine::Vector3 originalScale_{1.0f};
    float prevMult_ = 1.0f;
    engine::Subscription resized_;
};

}  // namespace sy::economy
