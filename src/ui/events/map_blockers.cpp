/*
 * Subscribes UI components to the map signals and sets the input flags of a button or canvas group
 * as the signals arrive. The subscriptions are made in Start or Awake and nothing here drops them
 * on disable, so they outlast it; OnDestroy ends them, because the handlers capture this. Buttons
 * and groups are looked up when a handler runs, and a null one is skipped.
 */
#include "ui/events/map_blockers.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "ui/events/ui_map_signals.h"

namespace sy {

SY_REGISTER_COMPONENT(DisableButtonWhileEditModeHasChanges);
SY_REGISTER_COMPONENT(DisableCanvasGroupDuringPortClear);
SY_REGISTER_COMPONENT(DisableCanvasGroupWhenLevelLoadStarts);
SY_REGISTER_COMPONENT(DisableCanvasWhileDraggingTiles);

namespace {
engine::ui::CanvasGroup* GroupOf(const engine::Component& c) {
    return c.GetComponent<engine::ui::CanvasGroup>();
}
}  // namespace

// ---- DisableButtonWhileEditModeHasChanges

void DisableButtonWhileEditModeHasChanges::Read(const engine::FieldReader& r) {
    r.Read("alsoDisableDuringTutorials", alsoDisableDuringTutorials);
}

// Asked anew at each signal and click. With the flag off, the tutorial source is not called at
// all.
bool DisableButtonWhileEditModeHasChanges::Blocked() const {
    return alsoDisableDuringTutorials && UIMapSignals::IsMapTutorialRunning();
}

void DisableButtonWhileEditModeHasChanges::Start() {
    if (!button.IsAlive()) button = GetComponent<engine::ui::Button>();
    // Entering looks at the tutorial only; validity arrives with the next OnUpdatedCost, and until
    // then OnClick is what checks it.
    enter_ = UIMapSignals::OnEnterEditLayoutMode().Subscribe([this] {
        if (auto* b = button.Get()) b->SetInteractable(!Blocked());
    });
    cost_ = UIMapSignals::OnUpdatedCost().Subscribe([this](bool valid) {
        if (auto* b = button.Get()) b->SetInteractable(valid && !Blocked());
    });
    if (auto* b = button.Get()) click_ = b->onClick.Subscribe([this] { OnClick(); });
}

// Asks for the current state instead of relying on the button's flag. Once switched off here, the
// button comes back with the next entry into edit mode or the next valid cost, provided Blocked is
// false.
void DisableButtonWhileEditModeHasChanges::OnClick() {
    if (UIMapSignals::IsCurrentLayoutValid() && !Blocked()) return;
    engine::Log::Error("YOU CANT OPEN THE TILE TRADER WHEN THE MAP LAYOUT IT BROKEN");
    if (auto* b = button.Get()) b->SetInteractable(false);
}

void DisableButtonWhileEditModeHasChanges::OnDestroy() {
    enter_.Reset();
    cost_.Reset();
    click_.Reset();
}

// ---- DisableCanvasGroupDuringPortClear

void DisableCanvasGroupDuringPortClear::Awake() {
    started_ = UIMapSignals::OnAutoClearStarted().Subscribe([this] {
        if (auto* g = GroupOf(*this)) g->interactable = false;
    });
    // Only notes the end; the group stays as it is until OnEnable sees the note.
    ended_ = UIMapSignals::OnAutoClearFinished().Subscribe([this] { finished_ = true; });
}

void DisableCanvasGroupDuringPortClear::OnEnable() {
    if (!finished_) return;
    // Used up here, so later enablings leave the group alone until another clearing has ended.
    finished_ = false;
    if (auto* g = GroupOf(*this)) g->interactable = true;
}

void DisableCanvasGroupDuringPortClear::OnDestroy() {
    started_.Reset();
    ended_.Reset();
}

// ---- DisableCanvasGroupWhenLevelLoadStarts

void DisableCanvasGroupWhenLevelLoadStarts::Awake() {
    fade_ = UIMapSignals::OnFadeIntoLocationTransition().Subscribe([this] {
        if (auto* g = GroupOf(*this)) g->interactable = false;
    });
}

// ---- DisableCanvasWhileDraggingTiles

void DisableCanvasWhileDraggingTiles::Read(const engine::FieldReader& r) {
    r.Read("disablesInteraction", disablesInteraction);
    r.Read("disablesBlockRaycast", disablesBlockRaycast);
}

void DisableCanvasWhileDraggingTiles::Awake() {
    picked_ = UIMapSignals::OnPiecePickedUp().Subscribe([this] {
        engine::ui::CanvasGroup* g = GroupOf(*this);
        if (!g) return;
        if (disablesInteraction) g->interactable = false;
        if (disablesBlockRaycast) g->blocksRaycasts = false;
    });
    finished_ = UIMapSignals::OnPieceFinishedDrag().Subscribe([this] {
        if (auto* g = GroupOf(*this)) {
            // Sets true and not a saved value, so the group is taken to accept input whenever no
            // drag runs.
            g->interactable = true;
            g->blocksRaycasts = true;
        }
    });
}

void DisableCanvasWhileDraggingTiles::OnDestroy() {
    picked_.Reset();
    finished_.Reset();
}

}  // namespace sy
