#pragma once
// WorldButton: a button made of a 3D text in the world (a name plate over a town). A press raises OnPress
// and makes the press eligible for a click; a drag that leaves the button's object, or moves further than
// `minDragDistance` (squared screen pixels) from where it was pressed, makes it ineligible and raises
// OnRelease (on every such drag event); a click of an eligible press raises OnClicked, then OnRelease.
// The drags themselves go on to `dragTarget` when one is set (the map's camera), so a drag that starts on
// the button still pans the map.
//
// Authored fields: "minDragDistance".
#include <string>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"

namespace engine {
class FieldReader;
class TextMesh;
}  // namespace engine

namespace sy {

class WorldButton : public engine::Behaviour,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IPointerClickHandler,
                    public engine::ui::IBeginDragHandler,
                    public engine::ui::IDragHandler,
                    public engine::ui::IEndDragHandler {
  public:
    static constexpr float DEFAULT_MIN_DRAG_DISTANCE = 100.0f;  // 10 pixels

    engine::Ref<engine::TextMesh> text;
    float minDragDistance = DEFAULT_MIN_DRAG_DISTANCE;
    /// The object that takes the drags begun on the button; none keeps them.
    engine::Ref<engine::GameObject> dragTarget;

    engine::Event<WorldButton&> OnPress;
    engine::Event<WorldButton&> OnClicked;
    engine::Event<WorldButton&> OnRelease;

    void Read(const engine::FieldReader& r);
    /// Shows the button with `label`.
    void ShowText(const std::string& label);
    void Hide();
    bool eligibleForClick() const { return eligibleForClick_; }

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

  private:
    bool PointerOnButton(const engine::ui::PointerEventData& e) const;

    bool eligibleForClick_ = false;
    engine::Vector2 pressPosition_{0.0f};
};

}  // namespace sy
