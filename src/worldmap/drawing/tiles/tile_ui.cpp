/*
 * Shows a tile's connections as stacked images, the first on the main image and the rest on copies
 * that share its parent and placement. ShowConnections first brings the number of copies in line,
 * then gives every image its sprite from TileConnectionIcons.
 */
#include "worldmap/drawing/tiles/tile_ui.h"

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "worldmap/drawing/tiles/tile_connection_icons.h"

namespace sy {

void TileUI::ShowConnections(const std::vector<SquareGridConnection>& shown) {
    connections = shown;
    engine::ui::Image* main = mainImage.Get();
    if (!main) return;
    // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge count.
    const std::size_t extra = shown.empty() ? 0 : shown.size() - 1;
    // Copies are remade only when their number changes; otherwise they just get new sprites and
    // keep the placement, colour and layer taken from the main image when they were made.
    if (created_.size() != extra) {
        for (const auto& ref : created_)
            if (engine::ui::Image* image = ref.Get()) engine::Destroy(&image->gameObject());
        created_.clear();
        engine::Transform* parent = main->transform().parent();
        const engine::ui::RectTransform& from = engine::ui::RectTransform::Of(main->gameObject());
        for (std::size_t i = 0; i < extra; ++i) {
            engine::GameObject& go = engine::GameObject::Create("TileUIConnection", parent);
            go.layer = main->gameObject().layer;
            engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(go);
            rt.SetAnchors(from.anchorMin(), from.anchorMax());
            rt.SetSizeDelta(from.sizeDelta());
            rt.SetAnchoredPosition(from.anchoredPosition());
            auto& image = go.AddComponent<engine::ui::Image>();
            image.SetColor(main->color());
            image.raycastTarget = false;
            created_.emplace_back(image);
        }
    }
    if (shown.empty()) {
        main->SetSprite(defaultEmpty);
        return;
    }
    const TileConnectionIcons& icons = TileConnectionIcons::Instance();
    main->SetSprite(icons.GetSprite(shown[0]));
    for (std::size_t k = 1; k < shown.size(); ++k)
        if (engine::ui::Image* image = created_[k - 1].Get()) image->SetSprite(icons.GetSprite(shown[k]));
}

}  // namespace sy
