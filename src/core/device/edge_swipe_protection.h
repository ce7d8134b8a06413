#pragma once
// The screen edges on which the system's edge swipes should be deferred. A desktop window has no system
// edge gestures, so the edges are only kept for whoever asks.
#include "core/singletons/singleton.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

/// Flags.
enum class UISwipeEdge : int { None = 0, Top = 1, Left = 2, Bottom = 4, Right = 8 };

inline UISwipeEdge operator|(UISwipeEdge a, UISwipeEdge b) {
    return static_cast<UISwipeEdge>(static_cast<int>(a) | static_cast<int>(b));
}

class EdgeSwipeProtection : public Singleton<EdgeSwipeProtection> {
  public:
    UISwipeEdge ActiveEdgeProtection() const { return active_; }
    void SetEdgeSwipeProtection(UISwipeEdge edges) { active_ = edges; }

    /// Registered at start-up: made once the first scene has loaded.
    static void AfterFirstSceneLoad() { SafeInit(); }

  protected:
    void OnInit() override {}

  private:
    UISwipeEdge active_ = UISwipeEdge::None;
};

/// Sets the protected edges while its object is enabled, and others when it is disabled.
class EdgeSwipeProtectionComponent : public engine::Behaviour {
  public:
    UISwipeEdge protectedScreenEdgesWhenEnabled = UISwipeEdge::None;
    UISwipeEdge protectedScreenEdgesWhenDisabled = UISwipeEdge::None;

    /// Authored as bit masks: "protectedScreenEdgesWhenEnabled", "protectedScreenEdgesWhenDisabled".
    void Read(const engine::FieldReader& r);
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sy
