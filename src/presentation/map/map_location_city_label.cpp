/*
 * Keeps the extra lines of a city's plate in step with the score, the custom-label state and the
 * language. The setters store their state and go through Relabel or Apply; Apply alone decides
 * which texts are active, then has the base fit its plate and resizes the score's backing. Texts
 * must be set before that fitting, because the backing is measured from the text's mesh, so
 * Relabel ends in Apply.
 */
#include "presentation/map/map_location_city_label.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/drawing/renderer.h"
#include "engine/text/text_mesh.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/drawing/mesh_builder.h"

namespace sy {
namespace {

engine::TextMesh& Line(const char* name, engine::Transform& parent, float y, const engine::Color& colour) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.transform().localPosition = engine::Vector3(0.0f, y, 0.0f);
    auto& text = go.AddComponent<engine::TextMesh>();
    text.layout.characterSize = MapLocationBase::LABEL_SIZE;
    text.layout.color = colour;
    text.renderQueue = 3100;
    return text;
}

}  // namespace

MapLocationCityLabel* MapLocationCityLabel::AddTo(MapLocationBase& base) {
    if (auto* own = base.GetComponent<MapLocationCityLabel>()) return own;
    engine::GameObject* plate = base.label();
    engine::TextMesh* name = base.nameText();
    // Checked before the component is added, so a base lacking a plate or a name is left as it
    // was.
    if (!plate || !name) return nullptr;
    auto& label = base.gameObject().AddComponent<MapLocationCityLabel>();
    label.base_ = base;
    // Under the plate (its half height is the name's and a margin), clear of the town below.
    const float below = std::max(name->mesh().bounds().extents.y, 0.5f) + 0.25f + 0.5f * LINE_SIZE + 0.15f;
    // Negative because the line hangs below the plate's origin. A name with a half height of 0.4
    // is raised to the floor of 0.5, giving 0.5 + 0.25 + 0.3 + 0.15 = 1.2, so the line sits at y =
    // -1.2.
    engine::TextMesh& score = Line("Highscore", plate->transform(), -below, engine::Color(1.0f, 0.9f, 0.45f));
    score.layout.characterSize = MapLocationBase::LABEL_SIZE * LINE_SIZE;
    label.highscoreLine_ = score;
    // A dark plate keeps the gold score readable over any ground; it goes with the line.
    engine::MeshData quad;
    // Corners at -1 and 1 give a half size of 1, so a scale set later is directly the half width
    // or half height. The z of 0.02 keeps the quad out of the text's own plane.
    MeshBuilder(quad).Quad({-1.0f, -1.0f, 0.02f}, {-1.0f, 1.0f, 0.02f}, {1.0f, 1.0f, 0.02f},
                           {1.0f, -1.0f, 0.02f}, engine::Color(0.1f, 0.1f, 0.12f));
    engine::GameObject& back = engine::GameObject::Create("Plate", &score.transform());
    back.AddComponent<engine::MeshFilter>().SetMesh(
        std::make_shared<engine::Mesh>(std::move(quad), "ScorePlate"));
    auto& renderer = back.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(LocationColours::HighlightMaterial());
    renderer.shadowCastingMode = engine::ShadowCastingMode::Off;
    label.scorePlate_ = back;
    // Stands at the plate's origin in the name's stead, so Apply must never show both together.
    engine::TextMesh& crash = Line("CrashTest", plate->transform(), 0.0f, engine::Color::White());
    label.crashTestLine_ = crash;
    // The captured name is itself a reference to the component, not to a local object, so the
    // callback stays valid after this function returns, for as long as the component lives.
    label.language_ =
        Localisation::OnLanguageDidChange().Subscribe([&label](LanguageId) { label.Relabel(); });
    label.Relabel();
    return &label;
}

void MapLocationCityLabel::SetHighscore(int score) {
    // Negative scores become 0, which Apply treats as no score.
    highscore_ = std::max(score, 0);
    Relabel();
}

void MapLocationCityLabel::ShowCustomLabel(bool useCrashTestLabel) {
    custom_ = true;
    crashTest_ = useCrashTestLabel;
    Apply();
}

void MapLocationCityLabel::ClearCustomLabel() {
    custom_ = false;
    crashTest_ = false;
    Apply();
}

// Both texts are rebuilt even while hidden, so a line that appears later is already in the current
// language.
void MapLocationCityLabel::Relabel() {
    if (engine::TextMesh* score = highscoreLine_.Get())
        score->text = Localisation::Format(HIGHSCORE_KEY, {highscore_});
    if (engine::TextMesh* crash = crashTestLine_.Get()) crash->text = Localisation::GetString(CRASH_TEST_KEY);
    Apply();
}

void MapLocationCityLabel::Apply() {
    auto show = [](engine::TextMesh* text, bool on) {
        // Objects already in the wanted state are left alone, which spares needless activation
        // changes on repeated calls.
        if (text && text->gameObject().activeSelf() != on) text->gameObject().SetActive(on);
    };
    // With a score of 120, the normal plate shows name and score, a custom plate without the crash
    // text shows only the name, and one with it shows only the crash text.
    show(highscoreLine_.Get(), !custom_ && highscore_ > 0);
    show(crashTestLine_.Get(), custom_ && crashTest_);
    MapLocationBase* base = base_.Get();
    if (!base) return;
    show(base->nameText(), !(custom_ && crashTest_));
    base->FitCustomPlateTo(custom_ && crashTest_ ? crashTestLine_.Get() : nullptr);
    FitScorePlate();
}

void MapLocationCityLabel::FitScorePlate() {
    engine::TextMesh* score = highscoreLine_.Get();
    engine::GameObject* plate = scorePlate_.Get();
    if (!score || !plate) return;
    // The score's plate (a 2 x 2 quad) as wide as its text, a little over it.
    const engine::Vector3 half = score->mesh().bounds().extents;
    // As a child of the score line, the plate shares its space, so the text's bounds serve
    // directly. The floors keep a very short text from shrinking it away: a half width of 0.2
    // counts as 0.5 and gives 0.8, while 2 gives 2.3.
    plate->transform().localScale =
        engine::Vector3(std::max(half.x, 0.5f) + 0.3f, std::max(half.y, 0.3f) + 0.12f, 1.0f);
}

// Reads the line's own active flag, so it can be true while a parent object is switched off.
bool MapLocationCityLabel::IsShowingHighscore() const {
    const engine::TextMesh* t = highscoreLine_.Get();
    return t && t->gameObject().activeSelf();
}

bool MapLocationCityLabel::IsShowingCrashTestLabel() const {
    const engine::TextMesh* t = crashTestLine_.Get();
    return t && t->gameObject().activeSelf();
}

bool MapLocationCityLabel::IsShowingName() const {
    const MapLocationBase* base = base_.Get();
    const engine::TextMesh* t = base ? base->nameText() : nullptr;
    return t && t->gameObject().activeSelf();
}

std::string MapLocationCityLabel::highscoreText() const {
    const engine::TextMesh* t = highscoreLine_.Get();
    return t ? t->text : std::string();
}

std::string MapLocationCityLabel::crashTestText() const {
    const engine::TextMesh* t = crashTestLine_.Get();
    return t ? t->text : std::string();
}

void MapLocationCityLabel::OnDestroy() {
    // Assigning an empty subscription drops the callback, which would otherwise reach a destroyed
    // component.
    language_ = {};
}

}  // namespace sy
