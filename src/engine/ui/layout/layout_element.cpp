/*
 * Registers LayoutElement as a component type; its behaviour is in the header.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/assets/type_registry.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(LayoutElement);

}  // namespace engine::ui
