#pragma once
// ZintuAchievement: one achievement asset whose condition the game tests itself. It listens to the game
// events that may complete it until it is unlocked, and reports its progress through ZintuSocial; a
// report only counts once the service confirmed it.
#include <memory>
#include <string>

#include "services/social/game_services.h"

namespace sy {

struct AchievementID {
    std::string iOS_id;
    std::string gpgs_id;
    const std::string& id() const { return gpgs_id; }
    const std::string& gpgs_ID() const { return gpgs_id; }
    const std::string& gamecenter_ID() const { return iOS_id; }
};

class ZintuAchievement {
  public:
    ZintuAchievement() = default;
    virtual ~ZintuAchievement() { *alive_ = false; }
    ZintuAchievement(const ZintuAchievement&) = delete;
    ZintuAchievement& operator=(const ZintuAchievement&) = delete;

    AchievementID achievementId;
    std::string title;
    std::string incompleteDescription;
    std::string completedDescription;
    std::string icon;
    bool isUnlocked = false;
    float progress = -1.0f;           // percent; -1: hidden or not known yet
    float tentativeProgress = -1.0f;  // reported, not yet confirmed

    static bool IsReady();
    bool IsUnlocked() const { return isUnlocked; }
    bool IsRevealed() const { return progress >= 0.0f; }
    bool IsHidden() const { return !IsRevealed(); }

    /// "[ZintuAchievement {id}: progress: {progress}]"
    virtual std::string ToString() const;
    virtual void ListenToEvents() = 0;
    virtual void UnlistenToEvents() = 0;
    virtual bool CanUnlock() = 0;

    bool AttemptUnlock();
    void Unlock();
    void Reveal();
    void ReportProgress(float percent);
    void LoadFromSocialAchievement(const SocialAchievementState& state);

  private:
    void Report(float percent);
    // Answers that arrive after the asset is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sy
