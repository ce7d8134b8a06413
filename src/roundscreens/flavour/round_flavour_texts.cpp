/*
 * Builds the objects behind a round's pop-up texts and passes spawn requests on to the
 * FlavourTextManager. Create assembles canvas, pool, templates and manager under one inactive
 * object and then switches it on; Awake registers that object with the round's context, through
 * which crashes and pickups find it. SpawnFlavourText and Show convert their own kind to
 * FlavourType by number, so those enums and the order of kFlavourLooks have to stay in step.
 */
#include "roundscreens/flavour/round_flavour_texts.h"

#include "core/display/tween_additions.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/pool/pool.h"
#include "engine/pool/pool_manager.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/text/text.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "roundscreens/round_screens_parts.h"
#include "ui/flavour/flavour_text_manager.h"
#include "ui/flavour/floating_flavour_text.h"
#include "ui/localisation/language/localisation.h"
#include "ui/round/round_widgets.h"

namespace sy {

namespace {

using engine::Color;
using FlavourType = FlavourTextManager::FlavourType;

// What differs between the templates. The rise becomes the y of the position tween; the rest goes
// into the object's name and label.
struct FlavourLook {
    const char* name;
    float fontSize;
    Color colour;
    float rise;
};

/// One look per kind, in the kinds' order: plain, the near miss, a pickup's value, a crash's name.
constexpr FlavourLook kFlavourLooks[] = {
    {"GenericText", 30.0f, {0.96f, 0.95f, 0.90f, 1.0f}, 60.0f},
    {"NearMissText", 34.0f, {0.98f, 0.82f, 0.30f, 1.0f}, 70.0f},
    {"PickupText", 30.0f, {0.55f, 0.92f, 0.55f, 1.0f}, 60.0f},
    {"CrashText", 38.0f, {0.98f, 0.42f, 0.34f, 1.0f}, 80.0f},
};

// Builds one pattern for the manager to spawn texts from. The object is switched off before
// anything is added and is left off, so the pattern itself does not appear on screen.
FloatingFlavourText& MakeFlavourTemplate(engine::Transform& parent, const FlavourLook& look) {
    engine::GameObject& go = engine::GameObject::Create(look.name, &parent);
    go.SetActive(false);
    go.layer = engine::ui::UI_LAYER;
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(go);
    rt.SetSizeDelta({420.0f, 60.0f});
    engine::ui::Text& text = round_ui::Label(rt, look.fontSize, look.colour, true);
    // Keeps the text from catching pointer input meant for what lies beneath it.
    text.raycastTarget = false;
    // Every template starts with the near-miss words; SpawnFlavourText and Show set the words of
    // each text they spawn.
    text.SetText(Localisation::GetString(RoundFlavourTexts::NEAR_MISS_KEY));
    auto& flavour = go.AddComponent<FloatingFlavourText>();
    flavour.text = &text;
    // Pops up, rises a little while it settles, then shrinks away.
    flavour.scaleTween.useScaleFrom = true;
    // Grows from 0.3 to full size, and BackOut overshoots slightly before settling. The pop lasts
    // 0.35 against 0.9 for the rise, so the text goes on climbing after it has reached its size.
    flavour.scaleTween.scaleFrom = engine::Vector3(0.3f);
    flavour.scaleTween.scaleTo = engine::Vector3(1.0f);
    flavour.scaleTween.duration = 0.35f;
    flavour.scaleTween.easing = engine::EaseType::BackOut;
    flavour.positionTween.moveTo = {0.0f, look.rise, 0.0f};
    // Relative to where the text was spawned: a near miss with a rise of 70 that starts at y 200
    // ends at y 270.
    flavour.positionTween.relative = true;
    flavour.positionTween.duration = 0.9f;
    flavour.positionTween.easing = engine::EaseType::QuadOut;
    flavour.scaleOutTween.scaleTo = engine::Vector3(0.0f);
    flavour.scaleOutTween.duration = 0.25f;
    flavour.scaleOutTween.easing = engine::EaseType::QuadIn;
    return flavour;
}

}  // namespace

RoundFlavourTexts& RoundFlavourTexts::Create(engine::Transform& parent) {
    engine::GameObject& go = engine::GameObject::Create("RoundFlavourTexts", &parent);
    // Stays off until the manager, its templates and manager_ are in place, so nothing here is
    // active while half built.
    go.SetActive(false);
    auto& texts = go.AddComponent<RoundFlavourTexts>();

    engine::GameObject& canvasObject = engine::GameObject::Create("FlavourTextCanvas", &go.transform());
    canvasObject.layer = engine::ui::UI_LAYER;
    canvasObject.tag = FlavourTextManager::CANVAS_TAG_NAME;
    canvasObject.AddComponent<engine::ui::Canvas>().sortingOrder = SORTING_ORDER;
    canvasObject.AddComponent<engine::ui::CanvasScaler>();

    // A pool already known by this name is used as it is; a second one is not made.
    if (!engine::PoolManager::TryFind(FlavourTextManager::SPAWN_POOL_NAME)) {
        engine::GameObject& pool = engine::GameObject::Create("FlavourTextPool", &go.transform());
        pool.AddComponent<engine::Pool>().poolName = FlavourTextManager::SPAWN_POOL_NAME;
    }
    engine::GameObject& templates = engine::GameObject::Create("FlavourTextTemplates", &go.transform());
    auto& manager = go.AddComponent<FlavourTextManager>();
    // The position in this list stands for the kind: index 1 is NearMissText and index 3
    // CrashText. A new look has to go in at its kind's number.
    for (const FlavourLook& look : kFlavourLooks)
        manager.flavourTextPrefabs.emplace_back(&MakeFlavourTemplate(templates.transform(), look));
    texts.manager_ = &manager;
    go.SetActive(true);
    return texts;
}

void RoundFlavourTexts::Awake() {
    // The context holds the texts by handle: they read null there once this object is gone.
    if (RoundContext* round = RoundContext::Of(*this)) {
        // One object serves two interfaces, so the context gets it twice. Outside a round it
        // registers nowhere.
        round->SetCrashPresentation(this);
        round->SetPickupFlavourText(this);
    }
}

// A null text selects the near-miss words. False means nothing was shown, either because the
// manager is gone or because it returned no text.
bool RoundFlavourTexts::SpawnFlavourText(FlavourTextKind kind, const engine::Vector3& position,
                                         const std::string* text) {
    FlavourTextManager* m = manager_.Get();
    FloatingFlavourText* spawned =
        m ? m->SpawnFlavourText(position, static_cast<FlavourType>(static_cast<int>(kind))) : nullptr;
    if (!spawned) return false;
    // The near miss keeps its template's words (in the language chosen now); the others are told theirs.
    spawned->SetText(text ? *text : Localisation::GetString(NEAR_MISS_KEY));
    return true;
}

std::string RoundFlavourTexts::LocaliseNoun(const std::string& key) const {
    return Localisation::GetNounString(key);
}

// Unlike SpawnFlavourText it reports nothing: when no text can be spawned the call has no effect.
void RoundFlavourTexts::Show(PickupFlavourText::Kind kind, const engine::Vector3& worldPosition,
                             const std::string& text) {
    FlavourTextManager* m = manager_.Get();
    if (FloatingFlavourText* spawned =
            m ? m->SpawnFlavourText(worldPosition, static_cast<FlavourType>(static_cast<int>(kind)))
              : nullptr)
        spawned->SetText(text);
}

// Every round shows its flavour texts, a headless one too: the automated player and the tests see the
// same words a player would.
void RegisterRoundFlavourTextsPart() {
    // The reference Create returns is dropped, as the new object lives on as a child of the round.
    RoundAssembly::RegisterPart(
        "RoundFlavourTexts", RoundAssembly::ROUND_VIEW + 42,
        [](engine::GameObject& round) { RoundFlavourTexts::Create(round.transform()); });
}

}  // namespace sy
