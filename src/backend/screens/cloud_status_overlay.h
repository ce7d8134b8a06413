#pragma once
// CloudStatusOverlay: draws the cloud status line in the bottom-left corner of the screen, over every
// scene. Each frame it asks the back end and the platform sign-in how the cloud save stands, lets the
// line pick the state, shows that state's localised message (with the signed-in user's name) and fades
// the corner by the state's curve. Kept across scene loads; the boot makes it only when cloud saving is
// on and the build switches the display on.
#include <cstdint>
#include <functional>
#include <string>

#include "backend/screens/cloud_status_canvas.h"
#include "core/singletons/singleton_resource.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace sy {

class CloudStatusOverlay : public SingletonResource<CloudStatusOverlay> {
  public:
    static constexpr const char* kResourceName = "CloudStatusOverlay";
    static constexpr int SORTING_ORDER = 900;  // above the game's screens, below the debug overlay

    /// Where the platform sign-in state comes from; the platform services set it at their start. Without
    /// one the sign-in counts as missing.
    static void SetSignInSource(std::function<SocialSignInState()> source);
    static SocialSignInState SignInState();

    /// Whether the boot shows the line: cloud saving on and the display switched on in the build.
    static bool ShouldShow(bool cloudSavingEnabled, std::int32_t buildFeatures);

    const CloudStatusCanvas& line() const { return line_; }
    /// The text on screen now.
    std::string shownText() const;
    float shownOpacity() const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Build();
    std::string Localised() const;

    CloudStatusCanvas line_ = CloudStatusCanvas::WithDefaults();
    engine::Ref<engine::ui::CanvasGroup> group_;
    engine::Ref<engine::ui::Text> label_;
    // The key the label shows; the text is looked up again only when it or the language changes.
    std::string shownKey_;
    bool languageChanged_ = false;
    engine::Subscription languageChange_;
    engine::Ref<engine::GameObject> icon_;
    float spin_ = 0.0f;
};

}  // namespace sy
