#pragma once
// TabPageArrow: an arrow button on the left or right edge of a tab view's page, half-way down it, that
// glides the view to the page before or after this one (CustomTabButtonGotoTab). The arrow belongs to
// the page it sits on, so it needs no telling which page is in view.
#include "engine/math/types.h"
#include "ui/tabs/custom_tab_button_goto_tab.h"

namespace engine {
class Transform;
}

namespace sy {

/// `page` is the page's object (its CustomTabViewItem is the arrow's panel); `action` is NextTab (right
/// edge, ">") or PreviousTab (left edge, "<").
CustomTabButtonGotoTab& TabPageArrow(engine::Transform& page, CustomTabButtonGotoTab::Action action,
                                     engine::Color face, engine::Color glyph);

}  // namespace sy
