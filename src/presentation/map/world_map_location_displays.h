#pragma once
// WorldMapLocationDisplays: gives the World scene's cities their small displays once the map has stood
// them on their cells: the waiting cargo on pedestals in front of each town, and on an overlay canvas one
// objective bubble for each objective a city has open and one for the objective coming next, rebuilt
// whenever the objective system's list changes (a custom series' objective in its series' own bubble
// template), and a city whose running objective belongs to a custom series in that series' town and name
// plate. A tap on a bubble goes to its city. A city's star row is told when it is focused in the location
// view (of the map it joined), gets its difficulty bubble, hands out its level rewards through
// StarRewardDisplay and shows a special event's stars while the city's objective belongs to one.
// The names on the map's labels are the locations' nouns in the language in use; each city's plate carries
// its best score and, under a crash objective's plate, the crash-test text (MapLocationCityLabel).
//
// Fields (World scene): "pedestalsPerCity" (2).
#include <functional>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class MapContext;
class MapLocationObjectiveBubble;
namespace objectives {
class CityObjective;
}

class WorldMapLocationDisplays : public engine::Behaviour {
  public:
    static constexpr int SORTING_ORDER = 10;  // under the map's screens
    int pedestalsPerCity = 2;

    WorldMapLocationDisplays() = default;
    WorldMapLocationDisplays(const WorldMapLocationDisplays& other)
        : Behaviour(other), pedestalsPerCity(other.pedestalsPerCity) {}
    WorldMapLocationDisplays& operator=(const WorldMapLocationDisplays&) = delete;

    void Read(const engine::FieldReader& r);

    /// Adds the displays to every city of the registry that has none yet; true when the registry had any.
    bool AddDisplays();
    /// Gives every city's star row its difficulty bubble and its plate its lines; true once every city had
    /// a row.
    bool AddDifficultyBubbles();
    /// Replaces the objective bubbles by those of the objective system's list now.
    void RebuildObjectiveBubbles();
    const std::vector<engine::Ref<MapLocationObjectiveBubble>>& objectiveBubbles() const { return bubbles_; }
    /// Hears the location view's focus changes of `map` for the star rows, and has a bubble's tap go to
    /// its city through the map.
    void JoinMap(MapContext& map);

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    /// Where a bubble's tap goes: its objective's home city, through the map joined (nowhere before).
    std::function<void(const objectives::CityObjective&)> GoToObjectiveLocation() const;

    engine::Ref<MapContext> map_;
    engine::Ref<engine::GameObject> canvas_;
    std::vector<engine::Ref<MapLocationObjectiveBubble>> bubbles_;
    engine::SubscriptionSet objectiveEvents_;
    bool added_ = false;
    bool bubblesAdded_ = false;
    bool bubblesDirty_ = true;
};

}  // namespace sy
