/*
 * Puts theme colours, or day and night values, onto graphics, texts, controls, images, cameras and
 * objects. The theme-driven components resolve their colour keys in UpdateColours, and several
 * first find their target in OnStartTheme. The camera and object components instead subscribe to
 * DayNight and apply the current time once themselves. References that are already alive are kept,
 * so a target assigned beforehand wins over the lookup.
 */
#include "ui/themes/night_time_components.h"

#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/ui/graphics/ui_sprites.h"

namespace sy {

SY_REGISTER_COMPONENT(NightTimeUIGraphic);
SY_REGISTER_COMPONENT(NightTimeUIText);
SY_REGISTER_COMPONENT(NightTimeSelectableTheme);
SY_REGISTER_COMPONENT(NightTimeToggleUIElement);
SY_REGISTER_COMPONENT(NightTimeUIImageSprite);
SY_REGISTER_COMPONENT(NightTimeCameraClearColour);
SY_REGISTER_COMPONENT(NightTimeGameObject);

namespace {
ThemedColour ReadKey(const engine::FieldReader& r, std::string_view field) {
    return ThemedColour{r.Get<std::string>(field, std::string())};
}
TimeOfDay ReadTimeOfDay(const engine::FieldReader& r, std::string_view field) {
    // Only the exact text "NIGHT" means night; a missing field or another spelling such as "night"
    // reads as DAY.
    return r.Get<std::string>(field, "DAY") == "NIGHT" ? TimeOfDay::NIGHT : TimeOfDay::DAY;
}
}  // namespace

// ---- NightTimeUIGraphic

void NightTimeUIGraphic::Read(const engine::FieldReader& r) {
    themeColour = ReadKey(r, "themeColour");
}

void NightTimeUIGraphic::OnStartTheme() {
    if (!graphic.IsAlive()) graphic = GetComponent<engine::ui::Graphic>();
    if (auto* g = graphic.Get(); g && themeColour.IsValid()) {
        // White is neutral when colours are multiplied, so the tint alone decides the look. Later
        // updates fade only the tint and rely on this white.
        g->SetColor(engine::Color::White());
        g->SetTint(themeColour.value(*this));
    }
}

void NightTimeUIGraphic::OnEnable() {
    // Enabling can come before OnStartTheme has found the graphic, in which case there is nothing
    // to colour yet. The change is instant so that a graphic coming into view doesn't fade from an
    // outdated tint.
    if (graphic.IsAlive()) UpdateColours(true);
}

void NightTimeUIGraphic::UpdateColours(bool instant) {
    engine::ui::Graphic* g = graphic.Get();
    if (!g || !themeColour.IsValid()) return;
    g->CrossFadeColor(themeColour.value(*this), instant ? 0.0f : 0.1f, true, true);
}

// ---- NightTimeUIText

void NightTimeUIText::Read(const engine::FieldReader& r) {
    themeColour = ReadKey(r, "themeColour");
}

void NightTimeUIText::OnStartTheme() {
    if (!text.IsAlive()) text = GetComponent<engine::ui::Text>();
    UpdateColours();
}

void NightTimeUIText::OnEnable() {
    if (text.IsAlive()) UpdateColours();
}

void NightTimeUIText::UpdateColours() {
    if (auto* t = text.Get()) t->SetColor(themeColour.value(*this));
}

// ---- NightTimeSelectableTheme

void NightTimeSelectableTheme::Read(const engine::FieldReader& r) {
    // The four keys may sit in a "colours" child or directly among the component's own fields.
    const engine::FieldReader c = r.Has("colours") ? r.Child("colours") : r;
    colours = {ReadKey(c, "normalColor"), ReadKey(c, "pressedColor"), ReadKey(c, "highlightedColor"),
               ReadKey(c, "disabledColor")};
}

void NightTimeSelectableTheme::UpdateColours() {
    engine::ui::Selectable* s = selectable.Get();
    if (!s) return;
    // Works on a copy of the control's block: a state whose key isn't valid keeps its present
    // colour, and the control receives the finished block in one assignment.
    engine::ui::ColorBlock block = s->colors;
    if (colours.normalColor.IsValid()) block.normalColor = colours.normalColor.value(*this);
    if (colours.pressedColor.IsValid()) block.pressedColor = colours.pressedColor.value(*this);
    if (colours.highlightedColor.IsValid())
        block.highlightedColor = block.selectedColor = colours.highlightedColor.value(*this);
    if (colours.disabledColor.IsValid()) block.disabledColor = colours.disabledColor.value(*this);
    s->colors = block;
    s->RefreshTransition();  // the control shows its new colours without waiting for a change of state
}

// ---- NightTimeToggleUIElement

void NightTimeToggleUIElement::Read(const engine::FieldReader& r) {
    baseColour = ReadKey(r, "baseColour");
    secondColour = ReadKey(r, "secondColour");
}

void NightTimeToggleUIElement::FindTargets() {
    if (!graphic.IsAlive()) graphic = GetComponent<TwoToneGraphic>();
    if (!button.IsAlive()) button = GetComponent<TwoToneButton>();
}

engine::ui::ColorBlock NightTimeToggleUIElement::Apply(engine::ui::ColorBlock block, engine::Color tint) {
    // The tint's alpha is ignored: a red tint (1, 0, 0, 1) on a disabled colour with alpha 0.5
    // gives (1, 0, 0, 0.5), so faded states stay faded.
    for (engine::Color* c : {&block.normalColor, &block.highlightedColor, &block.pressedColor,
                             &block.selectedColor, &block.disabledColor})
        *c = engine::Color(tint.r, tint.g, tint.b, c->a);
    return block;
}

void NightTimeToggleUIElement::SetColours(engine::Color primary, engine::Color secondary) {
    // Graphic and button are handled independently, so either may be missing. Each is notified
    // only after both of its colours are in place.
    if (auto* g = graphic.Get()) {
        g->primaryColour = engine::Color(primary.r, primary.g, primary.b, g->primaryColour.a);
        g->secondaryColour = engine::Color(secondary.r, secondary.g, secondary.b, g->secondaryColour.a);
        g->OnPropertyUpdated();
    }
    if (auto* b = button.Get()) {
        b->colors = Apply(b->colors, primary);
        b->elementColors = Apply(b->elementColors, secondary);
        b->OnPropertyUpdated();
    }
}

void NightTimeToggleUIElement::UpdateColours() {
    // Both keys must be valid; one alone changes nothing, which keeps the two tones a matching
    // pair.
    if (!baseColour.IsValid() || !secondColour.IsValid()) return;
    SetColours(baseColour.value(*this), secondColour.value(*this));
}

// ---- NightTimeUIImageSprite

void NightTimeUIImageSprite::Read(const engine::FieldReader& r) {
    r.Read("daySprite", daySprite);
    r.Read("nightSprite", nightSprite);
}

void NightTimeUIImageSprite::OnStartTheme() {
    // This only finds the image; the sprite is chosen in UpdateColours.
    if (!image.IsAlive()) image = GetComponent<engine::ui::Image>();
}

void NightTimeUIImageSprite::OnEnable() {
    if (image.IsAlive()) UpdateColours();
}

void NightTimeUIImageSprite::UpdateColours() {
    engine::ui::Image* i = image.Get();
    if (!i) return;
    const std::string& name = DayNight::IsDayTime() ? daySprite : nightSprite;
    // An empty name passes null, which removes the override instead of looking up a sprite.
    i->SetOverrideSprite(name.empty() ? nullptr : engine::ui::UiSprites::Get(name));
}

// ---- NightTimeCameraClearColour, NightTimeGameObject

void NightTimeCameraClearColour::Read(const engine::FieldReader& r) {
    r.Read("dayColour", dayColour);
    r.Read("nightColour", nightColour);
}

void NightTimeCameraClearColour::Start() {
    if (!cam.IsAlive()) cam = GetComponent<engine::Camera>();
    sub_ = DayNight::OnChangedDayNight().Subscribe([this](TimeOfDay t) { Apply(t); });
    // The event reports changes only, so a time set before this subscription has to be applied by
    // hand. DayNight::Reset raises no event, so the camera keeps its colour after it.
    Apply(DayNight::Current());
}

void NightTimeCameraClearColour::Apply(TimeOfDay t) {
    if (auto* c = cam.Get()) c->backgroundColor = t == TimeOfDay::DAY ? dayColour : nightColour;
}

void NightTimeGameObject::Read(const engine::FieldReader& r) {
    enableWhen = ReadTimeOfDay(r, "enableWhen");
}

void NightTimeGameObject::Start() {
    // Subscribed before the object may switch itself off: an inactive object still hears the change.
    sub_ = DayNight::OnChangedDayNight().Subscribe(
        [this](TimeOfDay t) { gameObject().SetActive(t == enableWhen); });
    // Sets the initial state: with enableWhen at NIGHT and a start by day, the object switches
    // itself off here and the subscription brings it back at nightfall.
    gameObject().SetActive(DayNight::Current() == enableWhen);
}

}  // namespace sy
