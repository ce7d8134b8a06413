/*
 * Draws a texture as one quad in the component's colour: the setters store a value and mark the
 * vertices dirty, and OnPopulateMesh builds the quad from what is stored by then.
 */
#include "engine/ui/graphics/raw_image.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/core/rect_transform.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(RawImage);

void RawImage::SetTexture(std::shared_ptr<Texture> t) {
    texture_ = std::move(t);
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect r) {
    uvRect_ = r;
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = rectTransform().rect();
    vh.AddRect({r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, {uvRect_.xMin(), uvRect_.yMin()},
               {uvRect_.xMax(), uvRect_.yMax()}, color());
}

}  // namespace engine::ui
