#include "tutorials/flagged/tutorial_flagged_buttons.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/controls/button.h"
#include "tutorials/flagged/enter_layout_mode_button.h"
#include "tutorials/flagged/tutorial_flagged_button.h"
#include "tutorials/flagged/tutorial_flagged_currency_button.h"
#include "ui/controls/two_tone_button.h"

namespace sy {

SY_REGISTER_COMPONENT(TutorialFlaggedButtons);

void TutorialFlaggedButtons::Read(const engine::FieldReader& r) {
    for (const engine::FieldReader& e : r.Array("buttons")) {
        Entry entry;
        entry.object = e.Get<std::string>("object");
        entry.fields = e.json();
        entry.file = e.file();
        entry.path = e.path();
        entry.type = e.Get<std::string>("type", "TutorialFlaggedButton");
        // Read once here, so a malformed entry fails the scene's load with its field named.
        if (entry.type == "EnterLayoutModeButton") {
            EnterLayoutModeButton probe;
            probe.Read(e);
        } else if (entry.type == "TutorialFlaggedCurrencyButton") {
            TutorialFlaggedCurrencyButton probe;
            probe.Read(e);
        } else if (entry.type == "TutorialFlaggedButton") {
            TutorialFlaggedButton probe;
            probe.Read(e);
        } else {
            e.Fail("type",
                   "expected \"TutorialFlaggedButton\", \"TutorialFlaggedCurrencyButton\" or "
                   "\"EnterLayoutModeButton\"");
        }
        buttons.push_back(std::move(entry));
    }
}

int TutorialFlaggedButtons::Attach() {
    engine::World* world = engine::World::Current();
    if (!world) return 0;
    int added = 0;
    for (const Entry& entry : buttons) {
        // The screens may have made the button switched off: look among the inactive too.
        engine::GameObject* go = nullptr;
        for (engine::ui::Button* b : world->FindObjectsOfType<engine::ui::Button>(true))
            if (b->gameObject().name == entry.object) go = &b->gameObject();
        if (!go) {
            engine::Log::Error(
                "{0}: field '{1}.object': no object '{2}' in the scene; its tutorial flags are left out",
                entry.file, entry.path, entry.object);
            continue;
        }
        if (go->GetComponent<TutorialFlaggedButton>()) continue;
        const engine::FieldReader fields(entry.fields, entry.file, entry.path);
        TutorialFlaggedButton* made = nullptr;
        if (entry.type == "EnterLayoutModeButton") {
            auto& layout = go->AddComponent<EnterLayoutModeButton>();
            layout.Read(fields);
            made = &layout;
        } else if (entry.type == "TutorialFlaggedCurrencyButton") {
            auto& currency = go->AddComponent<TutorialFlaggedCurrencyButton>();
            currency.Read(fields);
            made = &currency;
        } else {
            made = &go->AddComponent<TutorialFlaggedButton>();
            made->Read(fields);
        }
        TutorialFlaggedButton& flagged = *made;
        if (auto* twoTone = go->GetComponent<TwoToneButton>()) flagged.buttonToFlashDuringHighlight = twoTone;
        // A button the screens keep switched off (the trader's, until a second city joins) still follows
        // its flags, so it is hidden or shown as they say once it is switched on.
        if (!go->activeInHierarchy()) flagged.StartListening();
        ++added;
    }
    return added;
}

}  // namespace sy
