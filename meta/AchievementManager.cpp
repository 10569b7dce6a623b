/*
 * Turns rows of the achievement table into live achievement objects and answers lookups in that
 * table. OnSingletonCreated loads the table first, because both the building loop and the lookup
 * by id read it. The star total travels separately, as a global event under the key the star
 * achievements register for.
 */
#include "meta/AchievementManager.h"

#include "framework/Event/GlobalEvent.h"
#include "meta/Achievement_Stars.h"
#include "meta/LeadBoardManager.h"
#include "services/config/GLDCfgMgr.h"

void AchievementManager::OnSingletonCreated()
{
    // Emptied first so that a repeated call does not add the same achievements twice.
    m_achievementMap.clear();
    GetAchievementDataConfig();
    // Without a table the map stays empty.
    if (!m_AchievementData) {
        return;
    }
    for (const AchievementData_Data& row : m_AchievementData->_datas) {
        if (row.missionc != EAchievementType::Gain_Star) {
            continue;
        }
        auto stars = std::make_unique<Achievement_Stars>();
        stars->Init(row.id, EAchievementType::Gain_Star, EAchievementCompleteType::Number_Achievement);
        m_achievementMap[EAchievementType::Gain_Star].push_back(std::move(stars));
    }
}

void AchievementManager::GetAchievementDataConfig()
{
    m_AchievementData = GLDCfgMgr::Instance().GetConfigData<AchievementData>("AchievementData");
}

const AchievementData_Data* AchievementManager::GetAchievementDataById(int id) const
{
    if (!m_AchievementData) {
        return nullptr;
    }
    // A linear scan; the returned pointer points into the shared table, so it must not be kept
    // after that table is released.
    for (const AchievementData_Data& row : m_AchievementData->_datas) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

int AchievementManager::GetAllStars() { return LeadBoardManager::GetAllStars(); }

void AchievementManager::AchievementStarsChange() { GlobalEvent::DispatchEvent(Achievement_Stars::EVENT_KEY, EventArgs{GetAllStars()}); }
