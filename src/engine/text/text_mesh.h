#pragma once
// TextMesh: a line or block of text in the world (signs, labels), drawn with the sprite shader from the
// font's atlas. The mesh is rebuilt when the text or its layout changes. Text meshes showing the same text
// in the same layout and font share one mesh, and those of one font one material, so that a sign copied
// from a template (a train's destination, many trains at once) builds nothing at its first draw.
#include <memory>
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/render/drawing/renderer.h"
#include "engine/text/text_mesh_builder.h"

namespace engine {

class TextMesh final : public Renderer {
  public:
    TextMesh() = default;
    TextMesh(const TextMesh& other);

    std::string text;
    TextLayout layout;
    /// The font; the default font when unset.
    std::shared_ptr<Font> font;

    void Read(const FieldReader& r);

    Bounds bounds() const override;
    void Submit(DrawList& list) override;
    /// The mesh for the current text (rebuilt if anything changed).
    const Mesh& mesh();

  private:
    void EnsureMaterial();
    std::shared_ptr<const Mesh> mesh_;
    std::string builtText_;
    TextLayout builtLayout_;
    const Font* builtFont_ = nullptr;
    bool built_ = false;
};

}  // namespace engine
