#pragma once
// CyclingLabels and CyclingGameObjects: alternate two groups of labels (or objects) on a fixed real-time
// rhythm; every instance reads the same clock, so those with equal cycle times switch together, also
// while the game is paused. Each label group keeps its own tint through a switch. RandomLabel: shows one
// text of a list, picked at random, before its first frame.
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text.h"

namespace sy {

class CyclingLabels : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::ui::Graphic>> labelGroupA, labelGroupB;
    float cycleTime = 1.5f;
    bool hideLabelsWhenDisabled = false;

    void ShowLabelGroupA(bool showA);
    void SetTint(engine::Color c);
    engine::Color GetCurrentTint(bool askA) const;
    void SetAllowCycle(bool allow) { allowCycle_ = allow; }
    bool isShowingA() const { return isShowingA_; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool allowCycle_ = true;
    bool isShowingA_ = false;
    engine::Color lastColor_ = engine::Color::White();
};

class CyclingGameObjects : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> labelGroupA, labelGroupB;
    float cycleTime = 1.5f;
    bool hideLabelsWhenDisabled = false;

    void ShowLabelGroupA(bool showA);
    void SetAllowCycle(bool allow) { allowCycle_ = allow; }
    bool isShowingA() const { return isShowingA_; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool allowCycle_ = true;
    bool isShowingA_ = false;
};

/// Group A is wanted in the first half of every 2 x cycleTime seconds of real time.
bool CycleWantsGroupA(float cycleTime);

class RandomLabel : public engine::Behaviour {
  public:
    std::vector<std::string> randomStrings;
    void Start() override;
};

}  // namespace sy
