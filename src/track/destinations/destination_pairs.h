#pragma once
// Per-destination lookup tables: which material, sprite, object template, colour or sound goes with a
// destination. Every table is looked up through DestinationPairHelper::GetObject.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "track/destinations/destination.h"

namespace engine {
class Material;
class Prefab;
class Transform;
struct Sprite;
}  // namespace engine

namespace sy {

class DestinationObjectPairBase {
  public:
    virtual ~DestinationObjectPairBase() = default;
};

template <typename T>
class DestinationObjectPair : public DestinationObjectPairBase {
  public:
    using ComponentType = T;

    DestinationObjectPair() = default;
    DestinationObjectPair(Destination d, T c) : destination(std::move(d)), component(std::move(c)) {}

    const Destination& GetDestination() const { return destination; }
    const T& Component() const { return component; }

    Destination destination;
    T component{};
};

class DestinationSpritePair : public DestinationObjectPair<std::shared_ptr<engine::Sprite>> {
    using DestinationObjectPair::DestinationObjectPair;
};
class DestinationMaterialPair : public DestinationObjectPair<std::shared_ptr<engine::Material>> {
    using DestinationObjectPair::DestinationObjectPair;
};
/// Pairs a destination with an object template.
class DestinationGameObjectPair : public DestinationObjectPair<std::shared_ptr<engine::Prefab>> {
    using DestinationObjectPair::DestinationObjectPair;
};
/// Pairs a destination with a placed object.
class DestinationTransformPair : public DestinationObjectPair<engine::Ref<engine::Transform>> {
    using DestinationObjectPair::DestinationObjectPair;
};
/// Pairs a destination with the name of a sound group.
class DestinationSFXGroupPair : public DestinationObjectPair<std::string> {
  public:
    using DestinationObjectPair::DestinationObjectPair;
    const std::string& SFXGroup() const { return component; }
};

class DestinationColorPair {
  public:
    using ComponentType = engine::Color;

    DestinationColorPair() = default;
    DestinationColorPair(Destination d, engine::Color c) : destination(std::move(d)), color(c) {}

    const Destination& GetDestination() const { return destination; }
    const engine::Color& Colour() const { return color; }
    const engine::Color& Component() const { return color; }

    Destination destination;
    engine::Color color = engine::Color::White();
};

class DestinationPairHelper {
  public:
    /// The paired object of the first pair whose destination equals `d`. A wildcard without its own pair
    /// logs an error and falls back to the first pair; any other missing label gives none (a
    /// value-initialised object: nullptr, an empty text, a default colour).
    template <typename Pair>
    static typename Pair::ComponentType GetObject(std::span<const Pair> pairs, const Destination& d) {
        for (const Pair& p : pairs) {
            if (p.GetDestination() == d) return p.Component();
        }
        if (d.IsWildcard()) {
            engine::Log::Error("Could not find cargo for Wildcard[{0}]", d.ToString());
            if (!pairs.empty()) return pairs.front().Component();
        }
        return typename Pair::ComponentType{};
    }
    template <typename Pair>
    static typename Pair::ComponentType GetObject(const std::vector<Pair>& pairs, const Destination& d) {
        return GetObject(std::span<const Pair>(pairs), d);
    }
};

}  // namespace sy
