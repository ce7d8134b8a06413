/*
 * Drives the text's alpha along a cosine of the time since it was last enabled.
 */
#include "tiles/trader/tile_trader_loader.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/graphic.h"

namespace sy {

void TileTraderLoader::Update() {
    time_ += engine::Time::deltaTime();
    engine::ui::Graphic* graphic = GetComponent<engine::ui::Graphic>();
    if (!graphic) return;
    engine::Color c = graphic->color();
    // Alpha starts at 1.0, falls to 0.1 at 0.6 seconds and is back at 1.0 after 1.2.
    c.a = 0.55f + 0.45f * std::cos(time_ / PERIOD * (2.0f * engine::Mathf::PI));
    graphic->SetColor(c);
}

}  // namespace sy
