/*
 * Resolves the authored state names when the component starts and attempts the tutorial when one
 * of those states gains the focus.
 */
#include "tutorials/conditions/show_tutorial_on_state_view.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"

namespace sy {

SY_REGISTER_COMPONENT(ShowTutorialOnStateView);

void ShowTutorialOnStateView::Read(const engine::FieldReader& r) {
    ShowTutorialOnCondition::Read(r);
    // Names are just stored here; Init resolves them, and one that names no state is logged and
    // skipped while the others still work.
    for (const std::string& name : r.Get<std::vector<std::string>>("showOnStates", {}))
        showOnStates.emplace_back(name);
}

void ShowTutorialOnStateView::Init() {
    for (const SimpleStateRef& ref : showOnStates) {
        SimpleState* s = ref.state();
        if (!s) {
            engine::Log::Error("ShowTutorialOnStateView: no state '{0}' to wait for", ref.stateName());
            continue;
        }
        // A trigger switched off (or on an inactive object) shows nothing.
        stateEvents_ += s->OnGainedFocus.Subscribe([this](SimpleState&) {
            // The subscription lasts until CleanUp, through any switching off, so the handler has
            // to test this itself.
            if (enabled() && gameObject().activeInHierarchy()) AttemptShowTutorial();
        });
    }
}

void ShowTutorialOnStateView::CleanUp() {
    stateEvents_.Clear();
}

}  // namespace sy
