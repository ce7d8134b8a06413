#pragma once
// DropdownItem: one row of an open dropdown list (a copy of the template's item): its label, image and the
// toggle that shows whether it is the chosen option. Hovering a row selects it, so keys and submit act on it;
// back closes the list.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"

namespace engine::ui {

class Image;
class RectTransform;
class Text;
class Toggle;

class DropdownItem final : public Behaviour, public IPointerEnterHandler, public ICancelHandler {
  public:
    DropdownItem() = default;
    DropdownItem(const DropdownItem& other) = default;

    Ref<Text> text;
    Ref<Image> image;
    Ref<RectTransform> rectTransform;
    Ref<Toggle> toggle;

    void OnPointerEnter(PointerEventData& e) override;
    void OnCancel(BaseEventData& e) override;
};

}  // namespace engine::ui
