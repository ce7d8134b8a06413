#pragma once
// PopulateCustomTabView: before its first frame, makes one panel from each template and hands it to the
// tab view (the first one among its children when unset).
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/tabs/custom_tab_view.h"

namespace sy {

class PopulateCustomTabView : public engine::Behaviour {
  public:
    engine::Ref<CustomTabView> customTabView;
    std::vector<engine::Ref<CustomTabViewItem>> items;

    void Start() override;
};

}  // namespace sy
