#pragma once
// iPhoneXModifiedUI: keeps UI clear of screen cut-outs, rounded corners and gesture bars. It computes the
// four insets of the screen's safe area in reference units (720 x 1280 upright, 1280 x 720 lying), adds a
// fixed extra to every real inset and keeps at least 33 units from the two short edges; each subclass applies
// them to one kind of target. Remove always takes back exactly what the last Apply added, so rotations and
// safe-area changes can be followed any number of times.
//
// The safe area comes from SafeAreaSource(); a desktop window has no cut-outs, so by default it is the
// whole screen.
#include <array>
#include <functional>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/routine/routine.h"

namespace sy {

/// The safe area in pixels from the bottom-left corner (x, y, width, height).
using SafeAreaProvider = std::function<engine::Rect()>;
SafeAreaProvider& SafeAreaSource();

class iPhoneXModifiedUI : public engine::Behaviour {
  public:
    static constexpr float addBottom = 8.0f;
    static constexpr float addLeft = 8.0f;
    static constexpr float addRight = 8.0f;
    static constexpr float addTop = 8.0f;
    static constexpr float GENERAL_PORTRAIT_SCALING = 22.0f;
    static constexpr float MINIMUM_SHORT_EDGE = 33.0f;
    static constexpr float MINIMUM_UPRIGHT_BOTTOM = 34.679802f;

    float LeftMargin = 0.0f;
    float RightMargin = 0.0f;
    float BottomMargin = 0.0f;
    float TopMargin = 0.0f;

    using Insets = std::array<float, 4>;  // bottom, left, right, top

    void UpdateSafeArea();
    static void UpdateSafeAreaInsets(Insets& arr);
    static void GetSafeAreaInsetsBLRT(float refWidth, float refHeight, Insets& arr);
    static void FixupMargins(Insets& arr);
    static float GetBottomMargin();
    static void GetGeneralSafeArea(float width, float height, Insets& arr);
    bool SafeAreaChanged(Insets& arr) const;
    bool HasChanged(const Insets& arr) const;
    void CheckUpdateSafeArea();

  protected:
    virtual void Apply() = 0;
    virtual void Remove() = 0;
    /// Subclasses take their target first, then call this.
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Subscription screenChanged_;
    bool recheckQueued_ = false;
};

}  // namespace sy
