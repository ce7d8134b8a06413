#include "economy/purchase/xp_bar_view.h"

#include <algorithm>

#include "economy/purchase/auto_purchase_xp_bar.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace sy::economy {

void XPBarView::LateUpdate() {
    const AutoPurchaseXPBar* b = bar.Get();
    if (!b) return;
    // The fill may run past full (up to one and a half) while coins land; the bar shows it full.
    if (engine::ui::Image* fill = bankedFill.Get())
        fill->SetFillAmount(std::clamp(b->bankedSlider.currentValue(), 0.0f, 1.0f));
    if (engine::ui::Image* fill = currentFill.Get())
        fill->SetFillAmount(std::clamp(b->currentSlider.currentValue(), 0.0f, 1.0f));
    const engine::Color colour = b->xpLabel.GetColor(engine::Time::time(), false);
    if (engine::ui::Text* t = b->xpLabel.xpLabel.Get()) t->SetColor(colour);
}

}  // namespace sy::economy
