#pragma once
// The tutorial windows' pieces made in code: the window's canvas with its tap catcher, the guide
// characters, the speech bubble, the tapping hand and the hint hand. Pictures come from
// data/tutorials/art/ (the guide's face, the hint hand); shapes of the UI kit fill in for a missing one.
#include <memory>
#include <string>

#include "engine/math/types.h"

namespace engine {
class Camera;
class GameObject;
class Sprite;
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace sy {

class HandyHint;
class TutorialCharacterAnimator;
class TutorialRunner;
class TutorialSpeechBubble;

struct TutorialWindowBuilder {
    /// Draw order of the tutorial canvas: above the round's and the map's screens.
    static constexpr int SORTING_ORDER = 40;

    /// A picture of data/tutorials/art/ (cached); null when it cannot be read (logged once).
    static std::shared_ptr<engine::Sprite> Art(const std::string& file);

    /// A screen-space canvas for a tutorial window, under `parent`.
    static engine::GameObject& Canvas(engine::Transform* parent, const char* name);
    /// A full-screen node that catches taps (a clear image), the window's own object.
    static engine::ui::RectTransform& Window(engine::Transform& canvas, const char* name);
    /// The window's attach points and tapping hand, wired into the runner, with factories for the
    /// characters and the bubble.
    static void WireRunner(TutorialRunner& runner, engine::ui::RectTransform& window);
    static TutorialCharacterAnimator* MakeCharacter(engine::Transform& parent, const std::string& name);
    static TutorialSpeechBubble* MakeSpeechBubble(engine::Transform& parent);
    /// A hint hand on `layer` that sees world positions through `camera` (null: layer positions).
    static HandyHint* MakeHandyHint(engine::Transform& layer, engine::Camera* camera);
};

}  // namespace sy
