// The small scene effects shared across the game: a material swap for a whole object tree that removing
// its components undoes, a fade to transparent on the game clock, a per-renderer colour that leaves the
// materials alone, outlines and draw order, a colour by a curve, particles from the shared pool (and the
// error without one), and a template that brings another beside itself.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "core/effects/color_curve.h"
#include "core/effects/material_colour_block_property.h"
#include "core/effects/material_fade_out.h"
#include "core/effects/outline_highlight.h"
#include "core/effects/play_particles.h"
#include "core/effects/spawn_nested_prefab.h"
#include "core/effects/spline_scale_shift_modifier.h"
#include "core/effects/temp_replace_material.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/pool/pool.h"
#include "engine/render/assets/material.h"
#include "engine/render/drawing/renderer.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_mesh.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::EngineTest;

// The tests build what they need in code on the engine that EngineTest supplies: eng() runs frames
// of a given length and data() takes template files. Drawn makes the usual subject, and returns
// its renderer because a test can reach the object and its transform from there.
class SceneEffectsTest : public EngineTest {
  protected:
    /// An object with a mesh renderer showing a material of `colour`.
    static engine::MeshRenderer& Drawn(const char* name, engine::Color colour,
                                       engine::Transform* parent = nullptr) {
        engine::GameObject& go = engine::GameObject::Create(name, parent);
        auto& r = go.AddComponent<engine::MeshRenderer>();
        // Each call makes a material of its own, so two objects from Drawn never share one and a
        // colour change seen on one of them can't have come through the other.
        auto m = std::make_shared<engine::Material>("Standard");
        m->SetColor(colour);
        r.SetSharedMaterial(m);
        return r;
    }
};

TEST_F(SceneEffectsTest, ATreesMaterialsAreSwappedAndComeBackWhenTheSwapsGo) {
    engine::MeshRenderer& root = Drawn("Train", engine::Color::Red());
    engine::MeshRenderer& child = Drawn("Carriage", engine::Color::Blue(), &root.transform());
    // A copy taken before the swap. Comparing it at the end shows that the root got back the very
    // materials it had, not only ones of the same colour.
    const auto rootOwn = root.sharedMaterials;
    const nlohmann::json authored = {{"newMaterial", {{"shader", "Standard"}, {"color", {1, 0.8, 0.3, 1}}}}};
    // Reading the data touches no renderer; the swap happens in the call after it. The second
    // argument is the name the reader gives its source.
    const auto data = sy::TempReplaceMaterial::ReplacementData::Read(engine::FieldReader(authored, "boost"));
    const std::vector<sy::TempReplaceMaterial*> swaps =
        data.ReplaceAllMaterialsOnGameObject(root.gameObject());
    ASSERT_EQ(swaps.size(), 2u);
    // The order is part of the contract: a caller that wants the root's own swap has to take the
    // last entry, not the first.
    EXPECT_EQ(&swaps.front()->gameObject(), &child.gameObject()) << "descendants first, the root last";
    // The root shows the material object held by the data itself, while the child is checked by
    // colour.
    EXPECT_EQ(root.sharedMaterial(), data.newMaterial);
    EXPECT_EQ(child.sharedMaterial()->color(), engine::Color(1, 0.8f, 0.3f, 1));
    // Disabling is enough to undo a swap; the components don't have to be destroyed. Front to back
    // means the child is restored before the root.
    for (sy::TempReplaceMaterial* s : swaps)
        s->SetEnabled(false);
    EXPECT_EQ(root.sharedMaterials, rootOwn);
    EXPECT_EQ(child.sharedMaterial()->color(), engine::Color::Blue());
}

TEST_F(SceneEffectsTest, AReplacementWithoutItsMaterialIsAnErrorNamingTheField) {
    const nlohmann::json authored = {{"newMaterial", "gold"}};
    try {
        // FAIL() returns from the test instead of throwing, so the handler below can't swallow it.
        // An exception of another type isn't caught here and fails the test too.
        sy::TempReplaceMaterial::ReplacementData::Read(engine::FieldReader(authored, "trains/components/x"));
        FAIL() << "a material that is a string was accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("newMaterial"), std::string::npos) << e.what();
    }
}

TEST_F(SceneEffectsTest, AFadeOfHalfASecondReachesTransparentAfterThirtyFrames) {
    engine::MeshRenderer& r = Drawn("Anchor", engine::Color::Green());
    const std::shared_ptr<engine::Material> shared = r.sharedMaterial();
    auto& fade = r.gameObject().AddComponent<sy::MaterialFadeOut>();
    // No frame has run yet, so the fade has to take its own material as soon as it is added. The
    // assertion stops the test before anything else relies on that material.
    ASSERT_NE(fade.fadeMaterial, nullptr);
    EXPECT_NE(r.sharedMaterial(), shared) << "a material of its own: the shared one is untouched";
    EXPECT_EQ(fade.alpha(), 1.0f);
    fade.FadeOut(0.5f);
    // 15 frames of 1/60 s are 0.25 s, half of the fade. One frame moves alpha by 1/30, about
    // 0.033, so the tolerance of 0.04 allows the fade to be one frame off at this point.
    eng().RunFrames(15, 1.0 / 60);
    EXPECT_NEAR(fade.alpha(), 0.5f, 0.04f);
    eng().RunFrames(15, 1.0 / 60);
    // Here the tolerance is far below one frame's step: a fade that ran a single frame late would
    // still stand at about 0.033 and fail.
    EXPECT_NEAR(fade.alpha(), 0.0f, 1e-4f);
    // The fade worked on its own material all along, so other users of the shared one keep their
    // full colour.
    EXPECT_EQ(shared->color(), engine::Color::Green());
    // Enabled again (taken from a pool once more): opaque.
    r.gameObject().SetActive(false);
    // Becoming active again resets the alpha by itself, with no call on the fade. Without that, an
    // object faded out once would come back invisible when reused.
    r.gameObject().SetActive(true);
    EXPECT_EQ(fade.alpha(), 1.0f);
}

TEST_F(SceneEffectsTest, ABlockColourOverridesOneRendererAndLeavesWithTheComponent) {
    engine::MeshRenderer& r = Drawn("Tile", engine::Color::White());
    auto& block = r.gameObject().AddComponent<sy::MaterialColourBlockProperty>();
    block.colour = engine::Color(0.2f, 0.4f, 0.9f, 1.0f);
    // The colour is set after the component was added, so Init is called to bring the new value to
    // the renderer.
    block.Init();
    engine::MaterialPropertyBlock seen;
    r.GetPropertyBlock(seen);
    EXPECT_EQ(seen.GetColor("_Color"), block.colour);
    // The override lives in the property block only. The material stays white, so other renderers
    // sharing it would not change.
    EXPECT_EQ(r.sharedMaterial()->color(), engine::Color::White());
    // Disabling takes the whole block away rather than writing white into it, so the renderer
    // shows its plain material again.
    block.SetEnabled(false);
    EXPECT_FALSE(r.HasPropertyBlock());
}

TEST_F(SceneEffectsTest, AnOutlineDrawsItsModelsAboveItAndUnhighlightPutsThemBack) {
    engine::MeshRenderer& model = Drawn("Model", engine::Color::White());
    engine::MeshRenderer& outline = Drawn("Outline", engine::Color::Black());
    // A plain value and not a component: it has no object or frames of its own, and its effects
    // happen inside Highlight and Unhighlight.
    sy::OutlineHighlight h;
    h.models.emplace_back(model);
    h.highlightModels.emplace_back(outline);
    h.defaultMaterial = std::make_shared<engine::Material>("Standard");
    h.outlineMaterial = std::make_shared<engine::Material>("Standard");
    // The models' queue follows from this one: 2100 for the outline gives 2101 for the model,
    // which is therefore drawn after it and covers its middle.
    h.outlineMaterial->SetRenderQueue(2100);
    // Drawn leaves the outline's renderer enabled, so this first call also shows that Unhighlight
    // needs no Highlight before it.
    h.Unhighlight();
    EXPECT_FALSE(outline.enabled());
    h.Highlight();
    EXPECT_TRUE(outline.enabled());
    EXPECT_EQ(model.material()->renderQueue(), 2101);
    h.Unhighlight();
    // Compared with the default material's own queue and not a number, so the test holds whatever
    // queue a Standard material starts with.
    EXPECT_EQ(model.material()->renderQueue(), h.defaultMaterial->renderQueue());
}

TEST_F(SceneEffectsTest, AColourCurveBlendsByItsCurveClamped) {
    const nlohmann::json authored = {{"time",
                                      {{"min", {0, 0, 0, 1}},
                                       {"max", {1, 0.5, 0, 1}},
                                       {"curve",
                                        {{"keys",
                                          {{{"time", 0}, {"value", 0}, {"outTangent", 2}},
                                           {{"time", 1}, {"value", 2}, {"inTangent", 2}}}}}}}}};
    const sy::ColorCurve c = sy::ColorCurve::Read(engine::FieldReader(authored, "hud"), "time", {});
    // At 0.25 the curve gives 0.5, so the result is halfway from min to max: red 0.5, green 0.25,
    // blue 0. At 1 it gives 2, which counts as 1 and yields max itself.
    EXPECT_EQ(c.GetValue(0.25f), engine::Color(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(c.GetValue(1.0f), engine::Color(1, 0.5f, 0, 1)) << "a blend above 1 is clamped";
    const sy::ColorCurve plain;
    EXPECT_EQ(plain.GetValue(0.5f), engine::Color(0.5f, 0.5f, 0.5f, 1)) << "the straight line by default";
}

TEST_F(SceneEffectsTest, ParticlesComeFromTheSharedPoolOrAnErrorIsLogged) {
    // The template is built by a function instead of a file. It is held by a shared pointer
    // because both players below list the same one.
    auto prefab = std::make_shared<engine::Prefab>(
        "Puff", [](engine::GameObject& go) { go.AddComponent<engine::ParticleSystem>(); });
    engine::GameObject& at = engine::GameObject::Create("Exit");
    at.transform().SetPosition({5, 0, 3});
    auto& play = at.AddComponent<sy::PlayParticlesFromPool>();
    play.particles.push_back(prefab);
    engine::LogCapture log;
    // With no pool the call logs one error and returns an empty list, so a caller can go on
    // without checking for a pool first.
    EXPECT_TRUE(play.DoPlayParticles().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Could not find spawn pool 'Particles'!"), 1);

    // The pool is made after the failed call, and the same component then finds it: the search is
    // repeated on a later call, not given up after the first miss.
    engine::GameObject::Create("ParticlesPool").AddComponent<engine::Pool>().poolName = "Particles";
    const std::vector<engine::ParticleSystem*> played = play.DoPlayParticles();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played.front()->isPlaying());
    // The particles take the position of the object that plays them, not that of the pool.
    EXPECT_EQ(played.front()->transform().position(), engine::Vector3(5, 0, 3));

    // An override pool is used without looking for the shared one.
    engine::GameObject& other = engine::GameObject::Create("Other");
    auto& own = other.AddComponent<engine::Pool>();
    own.poolName = "Sparks";
    auto& second = at.AddComponent<sy::PlayParticlesFromPool>();
    second.particles.push_back(prefab);
    // The shared pool still exists at this point. One spawned object counted in this pool shows
    // that the override was the one used.
    second.spawnPoolOverride = engine::Ref<engine::Pool>(own);
    ASSERT_EQ(second.DoPlayParticles().size(), 1u);
    EXPECT_EQ(own.SpawnedCount(), 1);
}

TEST_F(SceneEffectsTest, ANestedTemplateStandsBesideItsSpawner) {
    data().Write("props/lamp.json", R"({"type": "Prefab", "object": {"name": "Lamp", "components": []}})");
    data().Write("props/street.json",
                 R"({"type": "Prefab", "object": {"name": "Street", "children": [
                     {"name": "LampSpot", "position": [2, 0, 1],
                      "components": [{"type": "SpawnNestedPrefab", "prefab": "props/lamp"}]}]}})");
    auto street = engine::Resources::Load<engine::Prefab>("props/street");
    ASSERT_TRUE(street);
    // The nested template is spawned during Instantiate, so the lamp can be looked up straight
    // away without running a frame.
    engine::GameObject& go = engine::Instantiate(*street);
    engine::Transform* lamp = go.transform().Find("Lamp");
    ASSERT_NE(lamp, nullptr) << "the lamp is a sibling of its spawner";
    // The file gives the lamp no position; (2, 0, 1) is that of LampSpot, taken over by the
    // spawned object.
    EXPECT_EQ(lamp->localPosition, engine::Vector3(2, 0, 1));

    data().Write("props/broken.json",
                 R"({"type": "Prefab", "object": {"name": "Broken",
                     "components": [{"type": "SpawnNestedPrefab", "prefab": "props/none"}]}})");
    // Loading the outer template succeeds although the inner one doesn't exist. The missing
    // template only comes to light when the outer one is instantiated, which is why the try block
    // starts later.
    auto broken = engine::Resources::Load<engine::Prefab>("props/broken");
    ASSERT_TRUE(broken);
    try {
        engine::Instantiate(*broken);
        FAIL() << "a template that is not there was accepted";
    } catch (const std::exception& e) {
        // The message has to name both the field and the path asked for, so that whoever wrote the
        // template can find the wrong entry.
        EXPECT_NE(std::string(e.what()).find("prefab"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("props/none"), std::string::npos) << e.what();
    }
}

TEST_F(SceneEffectsTest, AScaleShiftModifierChangesTheCrossSectionOfItsSplineMesh) {
    engine::GameObject& go = engine::GameObject::Create("Connection");
    auto& spline = go.AddComponent<engine::Spline>();
    // A straight line along z keeps the cross-section easy to check: a ribbon of width 2 has its
    // edges at x = -1 and x = 1.
    spline.SetNodes({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}});
    spline.Recompute();
    auto& mesh = go.AddComponent<engine::SplineMesh>();
    mesh.SetRibbonWidth(2.0f);
    auto& modifier = go.AddComponent<sy::SplineScaleShiftModifier>();
    const engine::SplineMesh& m = mesh;
    EXPECT_EQ(modifier.ModifyVertex(m, {1, 1, 1}, 0.5f), engine::Vector3(1, 1, 1))
        << "the defaults change nothing";
    modifier.scale = 2.0f;
    modifier.offset = 0.5f;
    // Scaling comes before shifting: 1 * 2 + 0.5 = 2.5, where the other order would give (1 + 0.5)
    // * 2 = 3. Only x changes, so y and z keep their 1.
    EXPECT_EQ(modifier.ModifyVertex(m, {1, 1, 1}, 0.5f), engine::Vector3(2.5f, 1, 1));

    // Lifted along the normal and twice as wide: every vertex of the ribbon.
    modifier.direction = {0, 1, 0};
    modifier.scale = 1.0f;
    modifier.offset = 0.25f;
    // Two modifiers on one object both take effect. The first lifts y from 0 to 0.25 and the
    // second takes x from 1 to 2; as they act on different axes, their order doesn't show in the
    // result.
    auto& widen = go.AddComponent<sy::SplineScaleShiftModifier>();
    widen.scale = 2.0f;
    // The modifiers' fields were changed directly, so the mesh is rebuilt before its vertices are
    // read.
    mesh.Rebuild();
    const std::vector<engine::Vector3>& positions = mesh.mesh()->data().positions;
    ASSERT_FALSE(positions.empty());
    for (const engine::Vector3& p : positions) {
        EXPECT_NEAR(p.y, 0.25f, 1e-4f);
        EXPECT_NEAR(std::abs(p.x), 2.0f, 1e-4f);
    }
    // The lifting modifier stays enabled; only the width returns to its edge at 1 after the
    // rebuild.
    widen.SetEnabled(false);
    mesh.Rebuild();
    EXPECT_NEAR(std::abs(mesh.mesh()->data().positions.front().x), 1.0f, 1e-4f)
        << "a disabled modifier is left out";
}

}  // namespace
