/*
 * Turns focus changes of one state into tweens, input flags and an optional fade. Start subscribes
 * to everything that can change the count or the focus, then applies the present focus once by
 * hand. The focus handlers switch input at once but merely arm the fade, which Update then
 * advances frame by frame through ApplyAlpha. Each source of a new tile count ends in
 * UpdateTileCount, which reads the total afresh, so no count is kept here.
 */
#include "tiles/editmode/map_browse_mode_panel.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/time/time.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/text/text.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/load_tile_bank_on_awake.h"
#include "tiles/map_context.h"
#include "tiles/player_tile_bank.h"
#include "ui/localisation/language/localisation.h"
#include "ui/tweens/ui_show_hide_tween.h"

namespace sy {

SY_REGISTER_COMPONENT(MapBrowseModePanel);

// Copies the configuration alone. The canvas group, the subscriptions and a running fade stay at
// their defaults, because they belong to one live panel; the copy gets its own in Start.
MapBrowseModePanel::MapBrowseModePanel(const MapBrowseModePanel& other)
    : Behaviour(other),
      showChildrenOnEnable(other.showChildrenOnEnable),
      activeState(other.activeState),
      tileCountLabel(other.tileCountLabel),
      tileCountKey(other.tileCountKey),
      enableCanvasFading(other.enableCanvasFading),
      canvasFadeDuration(other.canvasFadeDuration),
      canvasFadeEasing(other.canvasFadeEasing),
      particlesToFadeWithGroup(other.particlesToFadeWithGroup) {}

void MapBrowseModePanel::Read(const engine::FieldReader& r) {
    r.Read("activeState", activeState.name);
    r.Read("enableCanvasFading", enableCanvasFading);
    r.Read("canvasFadeDuration", canvasFadeDuration);
    if (canvasFadeDuration < 0.0f) r.Fail("canvasFadeDuration", "must not be below 0");
    // The current easing is the default, so an absent field keeps it. The number is range-checked
    // as an int before it is cast to the enum.
    const int easing = r.Get<int>("canvasFadeEasing", static_cast<int>(canvasFadeEasing));
    if (easing < 0 || easing >= engine::EASE_TYPE_COUNT)
        r.Fail("canvasFadeEasing", "must be an easing number of the tweens");
    canvasFadeEasing = static_cast<engine::EaseType>(easing);
}

void MapBrowseModePanel::Start() {
    canvas_ = GetComponent<engine::ui::CanvasGroup>();
    subscriptions_ += PlayerTileBank::OnPlayerReceivedNewTiles.Subscribe(
        [this](const std::vector<TileValueDefinition>&) { UpdateTileCount(); });
    subscriptions_ += LoadTileBankOnAwake::OnFinishLoadingTiles.Subscribe([this] { UpdateTileCount(); });
    subscriptions_ +=
        Localisation::OnLanguageDidChange().Subscribe([this](LanguageId) { UpdateTileCount(); });
    if (MapContext* map = MapContext::Of(*this))
        subscriptions_ += map->editSession.OnCommitMapChanges.Subscribe([this] { UpdateTileCount(); });
    UpdateTileCount();
    // Without a state name the panel follows no focus: it still counts tiles, but nothing here
    // shows or hides it.
    if (SimpleState* s = activeState.name.empty() ? nullptr : activeState.state()) {
        subscriptions_ += s->OnGainedFocus.Subscribe([this](SimpleState&) { HandleFocusGained(); });
        subscriptions_ += s->OnLostFocus.Subscribe([this](SimpleState&) { HandleFocusLost(); });
        // The events report changes only, so a state that already has or lacks the focus must be
        // applied here.
        if (s->focused())
            HandleFocusGained();
        else
            HandleFocusLost();
    }
}

void MapBrowseModePanel::OnDestroy() {
    // The handlers capture `this`, so they must be gone before the panel is.
    subscriptions_.Clear();
}

void MapBrowseModePanel::UpdateTileCount() {
    if (!tileCountLabel.label.Get()) return;
    // The format is fetched on each call so that a language change takes effect; with "{0} tiles"
    // and a total of 12 the label reads "12 tiles".
    tileCountLabel.formatString = Localisation::GetString(tileCountKey);
    tileCountLabel.SetText({PlayerTileBank::GetTotalTileCount()});
}

void MapBrowseModePanel::HandleFocusGained() {
    UpdateTileCount();
    for (const auto& ref : showChildrenOnEnable)
        if (UIShowHideTween* t = ref.Get()) t->Show();
    if (engine::ui::CanvasGroup* c = canvas_.Get()) {
        c->interactable = true;
        c->blocksRaycasts = true;
    }
    if (enableCanvasFading) Fade(0.0f, 1.0f);
}

void MapBrowseModePanel::HandleFocusLost() {
    for (const auto& ref : showChildrenOnEnable)
        if (UIShowHideTween* t = ref.Get()) t->Hide();
    // Input stops at once, while the alpha may still be fading, so a half-faded panel takes no
    // clicks.
    if (engine::ui::CanvasGroup* c = canvas_.Get()) {
        c->interactable = false;
        c->blocksRaycasts = false;
    }
    if (enableCanvasFading) Fade(1.0f, 0.0f);
}

// Starts from the given alpha, whatever the current one is, and replaces a fade still running. The
// first value is applied here rather than in the next Update.
void MapBrowseModePanel::Fade(float from, float to) {
    fadeFrom_ = from;
    fadeTo_ = to;
    fadeTime_ = 0.0f;
    fading_ = true;
    ApplyAlpha(from);
}

void MapBrowseModePanel::Update() {
    if (!fading_) return;
    fadeTime_ += engine::Time::deltaTime();
    // The end alpha is set exactly instead of being taken from the easing. A duration of 0 also
    // ends here, so Ease is not called with it.
    if (fadeTime_ >= canvasFadeDuration) {
        ApplyAlpha(fadeTo_);
        fading_ = false;
        return;
    }
    // Ease takes the change, not the end value: fading out passes 1 and -1, so a linear fade of
    // 0.25 s stands at 0.6 after 0.1 s.
    ApplyAlpha(engine::Ease(canvasFadeEasing, fadeTime_, fadeFrom_, fadeTo_ - fadeFrom_, canvasFadeDuration));
}

void MapBrowseModePanel::ApplyAlpha(float alpha) {
    if (engine::ui::CanvasGroup* c = canvas_.Get()) c->alpha = alpha;
    for (const engine::Ref<engine::ParticleSystem>& ref : particlesToFadeWithGroup)
        if (engine::ParticleSystem* particles = ref.Get()) {
            // Only the alpha is replaced, so each particle system keeps its own tint.
            engine::Color colour = particles->startColor();
            colour.a = alpha;
            particles->SetStartColor(colour);
        }
}

// The panel is not hidden directly: if the popped state is the one it follows, the loss of focus
// does that.
void MapBrowseModePanel::HandleOKButtonClick() {
    if (StateManager* m = StateManager::instance()) m->PopState();
}

void MapBrowseModePanel::HandleCancelButtonClick() {
    if (StateManager* m = StateManager::instance()) m->PopState();
}

}  // namespace sy
