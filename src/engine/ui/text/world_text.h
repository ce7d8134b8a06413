#pragma once
// WorldText: text in the 3D world (signs, labels over objects) drawn from the same distance-field glyphs as
// the UI, so it stays sharp however near the camera comes. It lays out like a UI text (rich text, wrapping,
// alignment, best fit) in a box of `size` local units placed by `pivot` on the object's origin; an axis of
// the box left at 0 grows to fit the text (no wrapping across a width of 0). Glyphs lie in the XY plane
// facing -Z, like sprites. Font sizes are in local units; best fit works in whole sizes, so scale the
// object down rather than use fractional sizes when fitting.
#include <memory>
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "engine/ui/text/text_generator.h"

namespace engine::ui {

class WorldText final : public Renderer {
  public:
    WorldText();
    WorldText(const WorldText& other);

    std::string text;
    TextSettings settings;
    Vector2 size{0.0f};
    Vector2 pivot{0.5f};

    /// Authored fields: "text", "fontSize", "size", "pivot", "alignment" (0..8), "color", "bold",
    /// "richText", "wrap", "bestFit", "minSize", "maxSize".
    void Read(const FieldReader& r);

    /// The box the text is laid out in (local units).
    Rect layoutRect();
    /// The layout of the current text (after mesh()).
    const TextGenerator& generator() const { return generator_; }
    /// The mesh for the current text (rebuilt when anything changed).
    const Mesh& mesh();

    Bounds bounds() const override;
    void Submit(DrawList& list) override;

  private:
    TextSettings Resolved() const;
    bool Changed() const;

    Mesh mesh_;
    TextGenerator generator_;
    MaterialPropertyBlock textBlock_;
    std::string builtText_;
    TextSettings builtSettings_;
    Vector2 builtSize_{-1.0f};
    Vector2 builtPivot_{-1.0f};
};

}  // namespace engine::ui
