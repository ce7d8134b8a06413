/*
 * Checks materials and property blocks by their values alone, with no device and no drawing. A
 * material takes the declared properties, defaults and render queue of the shader it names, and
 * values set on it are laid over those. The tests follow that layering through copies, a change of
 * shader and an unknown shader name. A property block is the separate, smaller set of overrides
 * that a draw can carry.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"

namespace engine {
namespace {

TEST(RenderMaterialTest, ShadersDeclareTheirPropertiesWithDefaults) {
    const Material tiled("Sprites/TiledSprite");
    EXPECT_TRUE(tiled.HasProperty("_Tiling"));
    EXPECT_EQ(tiled.GetVector("_Tiling"), Vector4(1.0f));
    EXPECT_EQ(tiled.color(), Color::White());
    EXPECT_FALSE(Material("Custom/VertexColour").HasProperty("_Tiling"));
    EXPECT_FALSE(tiled.HasProperty("_ShadowColour"));
}

TEST(RenderMaterialTest, SetValuesAreReadBackAndCountAsProperties) {
    Material m("Standard");
    m.SetFloat("_Glow", 0.5f);
    m.SetColor("_ShadowColour", Color(0.1f, 0.2f, 0.3f, 1.0f));
    m.SetVector("_Tiling", Vector4(4, 1, 1, 1));
    EXPECT_TRUE(m.HasProperty("_ShadowColour"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 0.5f);
    // Colours and vectors read as one another, as shaders see both as four floats.
    EXPECT_EQ(m.GetVector("_ShadowColour"), Vector4(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(m.GetColor("_Tiling"), Color(4, 1, 1, 1));
    // Reading a property that was never set or declared gives zero rather than an error.
    EXPECT_EQ(m.GetFloat("_Missing"), 0.0f);
}

TEST(RenderMaterialTest, UnknownShaderFallsBackWithAnError) {
    // The capture has to exist before the material, since the error is logged while the material
    // is being constructed.
    LogCapture log;
    const Material m("Legacy/Nonexistent");
    EXPECT_EQ(m.shaderName(), "Standard");
    EXPECT_EQ(log.Count(LogLevel::Error, "Legacy/Nonexistent"), 1);
}

TEST(RenderMaterialTest, ACopyIsIndependent) {
    Material shared("Standard");
    shared.SetColor(Color::Red());
    Material own(shared);
    own.SetColor(Color::Blue());
    // Setting the queue on the copy must not reach the original, which still reports its shader's
    // queue.
    own.SetRenderQueue(2100);
    EXPECT_EQ(shared.color(), Color::Red());
    EXPECT_EQ(own.color(), Color::Blue());
    EXPECT_EQ(shared.renderQueue(), render_queue::GEOMETRY);
}

TEST(RenderMaterialTest, RenderQueueComesFromTheShaderUntilSet) {
    Material sprite("Sprites/Default");
    EXPECT_EQ(sprite.renderQueue(), render_queue::TRANSPARENT);
    EXPECT_TRUE(sprite.IsTransparent());
    // 2000 lies below the transparent range, so the same shader now counts as opaque.
    sprite.SetRenderQueue(2000);
    EXPECT_FALSE(sprite.IsTransparent());
    // -1 removes the override, and the shader's own queue applies again.
    sprite.SetRenderQueue(-1);
    EXPECT_EQ(sprite.renderQueue(), render_queue::TRANSPARENT);
}

TEST(RenderMaterialTest, SwitchingShaderKeepsValuesAndAddsDefaults) {
    Material m("Sprites/Default");
    m.SetColor(Color::Green());
    m.SetShader("Sprites/TiledSprite");
    // The colour was set under the old shader and is carried over, not reset to the new one's
    // default.
    EXPECT_EQ(m.color(), Color::Green());
    EXPECT_TRUE(m.HasProperty("_Tiling"));
}

TEST(RenderMaterialTest, PropertyBlockHoldsOverrides) {
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    auto tex = std::make_shared<Texture2D>(2, 2);
    block.SetColor("_Color", Color::Yellow());
    block.SetTexture("_MainTex", tex);
    EXPECT_EQ(block.GetColor("_Color"), Color::Yellow());
    EXPECT_EQ(block.GetTexture("_MainTex"), tex);
    block.SetColor("_Color", Color::Red());
    // Setting `_Color` a second time replaces its entry, so two names still make two entries.
    EXPECT_EQ(block.properties().entries().size(), 2u);
    block.Clear();
    EXPECT_FALSE(block.HasProperty("_Color"));
}

}  // namespace
}  // namespace engine
