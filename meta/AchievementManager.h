#pragma once
#include "framework/Core/Singleton/GeneralSingleton.h"
#include "framework/Core/Singleton/SingletonInterfaces.h"
#include "meta/AchievementBase.h"
#include "services/config/AchievementData.h"

#include <map>
#include <memory>
#include <vector>

// The achievements of the table "AchievementData", by kind. Only star achievements exist so far,
// and nothing in the game makes the manager or sends the star total yet.
class AchievementManager : public Nuvo::Core::Singleton::GeneralDefaultSingleton<AchievementManager>,
                           public Nuvo::Core::Singleton::ISingletonCreateHandler {
public:
    // Loads the table and builds one star achievement per Gain_Star row; other kinds are skipped.
    void OnSingletonCreated() override;

    void GetAchievementDataConfig();
    // The first row with that id; none when there is none.
    [[nodiscard]] const AchievementData_Data* GetAchievementDataById(int id) const;
    // The best stars of the levels from 1 to the current level.
    [[nodiscard]] static int GetAllStars();
    // Sends "Achievement_Stars" with the star total.
    static void AchievementStarsChange();
    void AchievementLevelChange() {}
    void AchievementItemChange() {}
    void AchievementLoginDayChange() {}

    [[nodiscard]] const std::map<EAchievementType, std::vector<std::unique_ptr<AchievementBase>>>& Achievements() const
    {
        return m_achievementMap;
    }

private:
    std::map<EAchievementType, std::vector<std::unique_ptr<AchievementBase>>> m_achievementMap;
    std::shared_ptr<const AchievementData> m_AchievementData;
};
