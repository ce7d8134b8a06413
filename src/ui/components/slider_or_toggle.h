#pragma once
// SliderOrToggle: one on/off setting shown by a slider or a toggle (either may be missing): a slider past
// its middle reads as on. A plain record, held by the setting's screen.
#include <functional>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"

namespace sy {

struct SliderOrToggle {
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Toggle> toggle;

    /// Hooks the controls the first time, then keeps `listener` (a later call replaces it).
    void ListenToChanges(std::function<void(bool)> listener);
    void ClearListeners();
    void SetValue(bool on);

  private:
    std::function<void(bool)> listener_;
    engine::Subscription sliderSub_, toggleSub_;
};

}  // namespace sy
