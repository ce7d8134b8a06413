/*
 * Puts a localised text over a pill mesh and keeps the pill as wide as the text needs. Create
 * assembles the objects, SetLocation picks the mesh, and SetDifficulty turns a level into text.
 * The level is remembered so that a change of language can run the same path again.
 */
#include "presentation/map/map_location_difficulty_bubble.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/drawing/renderer.h"
#include "engine/text/text_mesh.h"
#include "objectives/city_objective.h"
#include "objectives/objective_system_manager.h"
#include "round/scoring/special_event_manager.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/stars/star_meshes.h"

namespace sy {

MapLocationDifficultyBubble& MapLocationDifficultyBubble::Create(engine::Transform& parent) {
    engine::GameObject& go = engine::GameObject::Create("DifficultyBubble", &parent);
    // New objects are given the parent's layer explicitly, here and for both children, so that the
    // whole bubble is drawn by the cameras that draw that layer.
    go.layer = parent.gameObject().layer;
    auto& bubble = go.AddComponent<MapLocationDifficultyBubble>();
    engine::GameObject& pill = engine::GameObject::Create("Pill", &go.transform());
    pill.layer = go.layer;
    auto& filter = pill.AddComponent<engine::MeshFilter>();
    // The cast only satisfies SetMesh's parameter type. The mesh must still be treated as
    // read-only, which is why the width is changed through the transform's scale.
    filter.SetMesh(std::const_pointer_cast<engine::Mesh>(StarMeshes::Pill()));
    pill.AddComponent<engine::MeshRenderer>().SetSharedMaterial(LocationColours::HighlightMaterial());
    bubble.backgroundMesh = filter;
    engine::GameObject& label = engine::GameObject::Create("Text", &go.transform());
    label.layer = go.layer;
    label.transform().localPosition = engine::Vector3(0.0f, 0.0f, -0.02f);
    auto& text = label.AddComponent<engine::TextMesh>();
    text.layout.characterSize = 1.1f;  // about 13 pixels tall over a focused city at 1280 x 720
    text.layout.color = engine::Color::White();
    text.renderQueue = 3110;  // over the pill and the stars
    bubble.textMesh = text;
    // Set before SetDifficulty, whose fitting step multiplies by this factor.
    bubble.standardScale = 0.8f;
    bubble.SetDifficulty(0);
    return bubble;
}

void MapLocationDifficultyBubble::Start() {
    languageChanged_ =
        Localisation::OnLanguageDidChange().Subscribe([this](LanguageId) { SetDifficulty(level_); });
}

void MapLocationDifficultyBubble::OnDestroy() {
    languageChanged_ = {};
}

void MapLocationDifficultyBubble::SetLocation(const CityLocation& city) {
    std::shared_ptr<const engine::Mesh> mesh;
    using objectives::ObjectiveSystemManager;
    // A missing manager, no active custom objective or no mesh for its event all leave the pointer
    // null, and the standard pill steps in. That also replaces a special pill left from an earlier
    // city.
    const SpecialEventManager* events = SpecialEventManager::instance();
    if (events && ObjectiveSystemManager::IsInitialised())
        if (const ObjectiveSystemManager* system = ObjectiveSystemManager::instance())
            if (const auto objective = system->GetActiveCustomObjective(city))
                mesh = events->GetDifficultyPillMesh(objective->CustomEvent());
    if (!mesh) mesh = StarMeshes::Pill();
    if (engine::MeshFilter* filter = backgroundMesh.Get())
        filter->SetMesh(std::const_pointer_cast<engine::Mesh>(mesh));
}

void MapLocationDifficultyBubble::SetDifficulty(int level) {
    // With an empty list the upper bound below would be -1, under the lower bound of 0, and
    // std::clamp is undefined for such a range.
    if (difficultyLevelStrings.empty()) return;
    // With 5 texts, level 7 is stored as 4 and a negative level as 0.
    level_ = std::clamp(level, 0, static_cast<int>(difficultyLevelStrings.size()) - 1);
    if (engine::TextMesh* t = textMesh.Get())
        t->text = Localisation::GetString(difficultyLevelStrings[static_cast<std::size_t>(level_)]);
    // Must follow the new text, since the width is read from the text's mesh.
    FitBackground();
}

std::string MapLocationDifficultyBubble::text() const {
    const engine::TextMesh* t = textMesh.Get();
    return t ? t->text : std::string();
}

void MapLocationDifficultyBubble::FitBackground() {
    engine::TextMesh* t = textMesh.Get();
    engine::MeshFilter* filter = backgroundMesh.Get();
    if (!t || !filter) return;
    // A reference into the transform, so only x changes and the pill keeps its height. A text 3
    // units wide at a factor of 0.8 gives an x scale of 2.4.
    engine::Vector3& scale = filter->transform().localScale;
    scale.x = t->mesh().bounds().size().x * standardScale;
}

// Runs after the frame's ordinary updates, so the pill also follows text changes that did not come
// through SetDifficulty.
void MapLocationDifficultyBubble::LateUpdate() {
    FitBackground();
}

}  // namespace sy
