#pragma once
// Tint settings of the locomotive: the tinting component's own data and the two kinds of data that add a
// tint to it (while attached, and while impatient).
#include <string_view>

#include "engine/math/gradient.h"
#include "trains/component_base/train_component_data.h"

namespace sy {

class ComponentTrainColourTintingData : public TrainComponentData {
  public:
    enum class BlendMode { Additive = 0, Multiplicative = 1 };

    int priority = 0;  // higher wins
    float timeToCycleGradient = 0.5f;
    BlendMode blendMode = BlendMode::Multiplicative;
    engine::Gradient tintGradient;

    std::string_view ComponentType() const override { return "TrainColourTinting"; }
    void Read(const engine::FieldReader& r) override;
};

class ComponentTintTrainOnAttachData : public ComponentTrainColourTintingData {
  public:
    std::string_view ComponentType() const override { return "TrainColourTintOnAttach"; }
};

class ComponentTrainImpatientColourTintData : public ComponentTrainColourTintingData {
  public:
    std::string_view ComponentType() const override { return "TrainImpatientColourTint"; }
};

}  // namespace sy
