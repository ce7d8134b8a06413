#pragma once
// Tells the map's edit mode when the shop sold a container pack (it then commits the layout while it
// shows). The game's map assembly joins it to the World scene's map context.
namespace sy {

class MapContext;

struct ContainerPackPurchaseLink {
    /// Follows the shop's purchases for as long as `context` lives.
    static void Install(MapContext& context);
};

}  // namespace sy
