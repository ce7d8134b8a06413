#pragma once
// UiParts: what a scene object holds that the UI's walks ask about every frame (its graphic, canvas, mask,
// canvas group and layout parts), found once per change of its components instead of by casting every
// component on every query. Whether a part is enabled, or marked for destruction, is asked at use.
#include <cstdint>
#include <vector>

#include "engine/object/component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class RectMask;

template <typename I>
struct UiPart {
    const Component* owner = nullptr;
    const Behaviour* behaviour = nullptr;  // null for a component that cannot be switched off
    I* part = nullptr;
    /// Enabled and not on its way out.
    bool live() const { return !owner->IsMarkedForDestroy() && (!behaviour || behaviour->enabled()); }
};

struct UiParts {
    // The first of each kind (a second graphic on one object is not drawn).
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    RectMask* mask = nullptr;
    CanvasGroup* group = nullptr;
    std::vector<UiPart<ILayoutElement>> elements;
    std::vector<UiPart<ILayoutController>> selfControllers;  // content size and aspect ratio fitters
    std::vector<UiPart<ILayoutController>> groups;           // layout groups
    std::vector<UiPart<ILayoutIgnorer>> ignorers;
    std::uint64_t version = 0;

    /// The parts of `go`, cached on its RectTransform (looked up afresh on an object without one).
    static const UiParts& Of(const GameObject& go);
    /// Fills `out` from the components of `go`.
    static void Find(const GameObject& go, UiParts& out);
};

}  // namespace engine::ui
