#pragma once
// StarRewardDisplay: the rewards of a city's star levels on the map. A level's reward (a reward asset
// named in the city's "starLevelRewards") shows on its star as a gold coin for currency or as a crate for
// a reward box, and is given to the player when the row hands it out: coins fly from the star, a box joins
// the queue of boxes waiting to be opened. Install fills the star rows' reward hooks.
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace sy {

class CityLocation;
class MapStarTouchSelector;
namespace economy {
class RewardItem;
}

class StarRewardDisplay {
  public:
    static void Install();
    static void Uninstall();

    /// The reward asset of that level; null (logged) when it names none or cannot be read.
    static std::shared_ptr<economy::RewardItem> RewardFor(const CityLocation& city, int level);
    /// The object that shows the reward: a coin or a crate; null (logged) for another kind of reward.
    static engine::GameObject* MakeRewardObject(const CityLocation& city, int level);
    /// Gives the reward to the player from the star; false when there is none to give.
    static bool Claim(const CityLocation& city, int level, MapStarTouchSelector& star);
};

}  // namespace sy
