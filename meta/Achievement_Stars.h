#pragma once
#include "meta/AchievementBase.h"

#include <string>

// The star achievement: listens to "Achievement_Stars" (the player's star total) until achieved.
// What reaching it gives is not decided yet, so its handler does nothing.
class Achievement_Stars final : public AchievementBase {
public:
    static inline const std::string EVENT_KEY = "Achievement_Stars";
    static inline const std::string ACHIEVED_KEY = "Achievement_Star";  // 1: achieved

    void Init(int id, EAchievementType achievementType, EAchievementCompleteType completeType) override;
    void Dispose() override {}
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    void HandleAchievement(const EventArgs& args) override;
    void SavePlayerPrefs() override;
    void GetPlayerPrefs() override;

    [[nodiscard]] const EventHandle& Handler() const { return m_onStars; }

private:
    EventHandle m_onStars;
};
