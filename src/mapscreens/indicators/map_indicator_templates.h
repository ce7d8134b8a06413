#pragma once
// The bubble templates of the map's floating indicators, built in code under a screen canvas: the mark
// over a city an edit cut off, the bubble that tells a factory's slot and key changes during an edit,
// and the pointer to the next factory with cargo.
namespace engine {
class Transform;
}

namespace sy {

class DisconnectedCityIndicator;
class DisconnectedShipmentTrainIndicator;
class FactoryInfoBubble;
class NextFactoryIndicator;

struct MapIndicatorTemplates {
    static DisconnectedCityIndicator& DisconnectedCity(engine::Transform& canvas);
    static DisconnectedShipmentTrainIndicator& DisconnectedTrain(engine::Transform& canvas);
    static FactoryInfoBubble& FactoryInfo(engine::Transform& canvas);
    static NextFactoryIndicator& NextFactory(engine::Transform& canvas);
};

}  // namespace sy
