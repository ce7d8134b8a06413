/*
 * Only registers the component; the class holds its padding and does no clipping itself.
 */
#include "engine/ui/graphics/rect_mask.h"

#include "engine/assets/type_registry.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(RectMask);

}  // namespace engine::ui
