#pragma once
// Decorator: the long-lived keeper of the event decoration sets. Decorated objects queue themselves as they
// first become active; each frame the decorator dresses every queued object with the current set, hanging
// a template chosen at random from the set at each of the object's attachment points. The set follows the
// objective being played: it is chosen before a round's scene loads, so the round's scenery is dressed for
// a holiday or a windy objective.
//
// Template: data/EventDressing.Decorator.json; "decorationSets": one set path per DecorationSetType in
// value order ("" for a type without decorations).
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/singleton_resource.h"
#include "engine/math/random.h"
#include "engine/object/ref.h"
#include "presentation/dressing/attachment.h"
#include "presentation/dressing/decorated.h"
#include "presentation/dressing/decoration_set.h"

namespace engine {
class FieldReader;
}

namespace sy::objectives {
struct ObjectiveSeams;
}

namespace sy::EventDressing {

class Decorator : public SingletonResource<Decorator> {
  public:
    static constexpr const char* kResourceName = "EventDressing.Decorator";

    std::vector<std::shared_ptr<const DecorationSet>> decorationSets;
    std::deque<engine::Ref<Decorated>> toDecorate;
    DecorationSetType currentDecorationSet = DecorationSetType::None;

    Decorator() = default;
    Decorator(const Decorator& other);

    void Read(const engine::FieldReader& r);
    void Update() override;
    /// Has the objectives choose this decorator's set as a round is about to load (while it lives).
    void JoinObjectives(objectives::ObjectiveSeams& seams);

    void Register(Decorated& decorated);
    void SetDecorationSet(DecorationSetType type) { currentDecorationSet = type; }
    /// The set named by `name`; an unknown name is logged and gives None.
    void SetDecorationSet(const std::string& name);
    void ClearDecorationSet() { currentDecorationSet = DecorationSetType::None; }
    /// The set at index `type`; none (with a logged error) when no such set is configured.
    const DecorationSet* GetSetFromType(DecorationSetType type) const;
    void Decorate(Decorated& decorated);
    void Decorate(Decorated& decorated, const DecorationSet* set);
    void PreviewDecorate(Decorated& decorated, DecorationSetType type);
    /// Destroys every child of every attachment point of the object.
    static void Undecorate(Decorated& decorated);
    /// Dresses every queued object, in the order they registered.
    void DecorateQueued();

    /// The decorations' own random source, so that dressing a round does not move the game's.
    engine::Xorshift128& random() { return random_; }

  private:
    engine::Xorshift128 random_{20231224};
};

}  // namespace sy::EventDressing
