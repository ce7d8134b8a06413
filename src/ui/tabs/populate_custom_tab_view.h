#pragma once
// PopulateCustomTabView: before its first frame, makes one panel from each template and hands it to the
// tab view (the first one among its children when unset).
// Fields (template): "items" (the panel templates' resource paths, in order; a path that names no
// template is logged and left out, the others are still made).
#include <memory>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/tabs/custom_tab_view.h"

namespace sy {

class PopulateCustomTabView : public engine::Behaviour {
  public:
    engine::Ref<CustomTabView> customTabView;
    /// The panel templates; each root carries a CustomTabViewItem.
    std::vector<std::shared_ptr<const engine::Prefab>> items;

    void Read(const engine::FieldReader& r);
    void Start() override;
};

}  // namespace sy
