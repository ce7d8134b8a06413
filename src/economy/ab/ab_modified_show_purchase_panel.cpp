/*
 * Registers the group-gated purchase panel component with the engine's type registry.
 */
#include "economy/ab/ab_modified_show_purchase_panel.h"

#include "engine/assets/type_registry.h"

namespace sy::economy {

SY_REGISTER_COMPONENT(ABModifiedShowPurchasePanel);

}  // namespace sy::economy
