#pragma once
// ZintuAchievementsManager: the scene's list of achievements. Once the player is signed in and the map's
// locations are ready it tests every achievement in list order; states loaded from the service are
// applied to the achievements of the same id.
// Authored ("type": "ZintuAchievementsManager", in the World scene): achievementsList (resource paths of
// achievement assets), enableLogging, enableDebugLogging.
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "services/social/zintu_achievement.h"

namespace sy {

class ZintuAchievementsManager : public SingletonBehaviour<ZintuAchievementsManager> {
  public:
    static constexpr const char* kResourceName = "ZintuAchievementsManager";

    std::vector<std::shared_ptr<ZintuAchievement>> achievementsList;
    bool hasSyncedSocialData = false;
    bool isDownloadingAchievements = false;
    bool enableDebugLogging = false;
    bool enableLogging = false;

    ZintuAchievementsManager() = default;
    ZintuAchievementsManager(const ZintuAchievementsManager& other)
        : SingletonBehaviour(other),
          achievementsList(other.achievementsList),
          enableDebugLogging(other.enableDebugLogging),
          enableLogging(other.enableLogging) {}

    /// An entry that is not the path of an achievement asset is logged with the field and left out.
    void Read(const engine::FieldReader& r);

    ZintuAchievement* GetAchievementWithId(const std::string& id) const;
    void ProcessAchievements(const std::vector<SocialAchievementState>& states);
    void DoInitialisationCheck();
    /// "Ach[{id}]{ (hidden)}: complete:{completed}"
    static std::string ToString(const SocialAchievementState& state);
    void HandleLoggedIn();
    void HandleLocationsInitialised();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace sy
