#pragma once
// TutorialFlaggedUIElement: an interface element the tutorial progress reveals and points at. Hidden, it
// stays active but turns see-through, takes no touches and (when asked) leaves its layout group; shown, it
// comes back. While its highlight condition holds it plays its particles and, during a tutorial, draws on
// the top layer, above the tutorial window's dimming.
//
// Fields: those of TutorialFlaggedObject, "highlightFlags" (a flag condition; empty: always),
// "bringToFrontDuringTutorial" (true), "ignoreLayoutElementWhileHidden" (false),
// "highlightDuringSpecificTutorial" (a tutorial's resource path, or nothing).
#include "engine/object/ref.h"
#include "tutorials/flagged/tutorial_flagged_object.h"

namespace engine {
class ParticleSystem;
}

namespace sy {

class TutorialFlaggedUIElement : public TutorialFlaggedObject {
  public:
    static constexpr float ALPHA_HIDE = 0.0f;
    static constexpr float ALPHA_SHOW = 1.0f;
    /// The sorting of the top layer: above the tutorial windows.
    static constexpr int TOP_SORTING_ORDER = 45;

    TutorialFlagCondition highlightFlags;
    bool bringToFrontDuringTutorial = true;
    bool ignoreLayoutElementWhileHidden = false;
    std::string highlightDuringSpecificTutorial;
    engine::Ref<engine::ParticleSystem> highlightParticles;
    bool isHighlighted = false;

    TutorialFlaggedUIElement() = default;
    TutorialFlaggedUIElement(const TutorialFlaggedUIElement& other);

    void Read(const engine::FieldReader& r);

    void CheckAllFlagConditions() override;
    virtual bool ShouldElementBeHighlighting() const;
    /// The canvas of the element draws on the top layer.
    bool IsOnTopLayer() const;

  protected:
    void DidShow() override;
    void DidHide() override;
    virtual void HighlightElement();
    virtual void UnhighlightElement();

  private:
    void SetShown(bool shown);

    bool raised_ = false;
    bool restoreOverride_ = false;
    int restoreOrder_ = 0;
};

}  // namespace sy
