/*
 * Declares four components that differ only in what they adjust; when to adjust is decided by the
 * base class. Each has authored flags that pick edges or directions, and public fields in which
 * Apply notes what it did so that Remove can undo it.
 */
#pragma once
// The four appliers of the safe-area insets: a horizontal layout group's padding, a rect transform's edges
// or position, a show and hide tween's positions, and a plain transform's position and scale.
#include "engine/object/ref.h"
#include "ui/safearea/iphone_x_modified_ui.h"

namespace engine::ui {
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace engine::ui

namespace sy {

class UIShowHideTween;

class iPhoneXChangeHorizontalLayoutGroup : public iPhoneXModifiedUI {
  public:
    bool addLeftPadding = false;
    bool addRightPadding = false;
    // The margins used by the last Apply, before truncation; 0 when nothing is applied.
    float addedLeft = 0.0f;
    float addedRight = 0.0f;

  protected:
    void Awake() override;
    void Apply() override;
    void Remove() override;

  private:
    engine::Ref<engine::ui::HorizontalLayoutGroup> layoutGroup_;
};

class iPhoneXChangeRectTransform : public iPhoneXModifiedUI {
  public:
    bool addLeftInset = false, addRightInset = false, addBottomInset = false, addTopInset = false;
    bool moveRight = false, moveLeft = false, moveUp = false, moveDown = false;
    // Scale insets and moves alike: 0.5 turns a margin of 40 into 20.
    float marginXMultiplier = 1.0f;
    float marginYMultiplier = 1.0f;
    // What the last Apply added to the two corners. Remove subtracts these, not freshly computed
    // offsets, because the margins may have changed.
    engine::Vector2 lastAppliedOffsetMin{0.0f};
    engine::Vector2 lastAppliedOffsetMax{0.0f};

    void GetOffsets(engine::Vector2& min, engine::Vector2& max) const;

  protected:
    void Apply() override;
    void Remove() override;
};

class iPhoneXChangeShowHideTween : public iPhoneXModifiedUI {
  public:
    bool moveLeft = false, moveRight = false, moveUp = false, moveDown = false;
    // With both on, the show and hide positions shift equally, so the distance between them stays
    // the same.
    bool moveShowPos = true;
    bool moveHidePos = true;
    engine::Vector2 appliedShift{0.0f};

    engine::Vector2 GetShiftAmount() const;

  protected:
    void Awake() override;
    void Apply() override;
    void Remove() override;

  private:
    engine::Ref<UIShowHideTween> showHideTween_;
};

class iPhoneXChangeTransform : public iPhoneXModifiedUI {
  public:
    bool moveUp = false;
    bool doScale = true;
    float scaleMultiplier = 1.0f;
    // The local position just before the last Apply, valid only once Apply has run.
    engine::Vector3 oldPos{0.0f};

  protected:
    void Apply() override;
    void Remove() override;
};

}  // namespace sy
