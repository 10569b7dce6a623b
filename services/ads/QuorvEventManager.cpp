#include "services/ads/QuorvEventManager.h"

#include "engine/prefs/Prefs.h"
#include "sdk/publisher/PublisherSdk.h"

std::function<void(bool)> QuorvEventManager::OnMissionComplete = &QuorvEventManager::MissionCompleted;

int QuorvEventManager::MissionID() { return Prefs::GetInt("LEVEL", 1); }

int QuorvEventManager::RvLastMissionId() { return Prefs::GetInt(RV_LAST_MISSION_ID, 1); }

void QuorvEventManager::SetRvLastMissionId(int missionId) { Prefs::SetInt(RV_LAST_MISSION_ID, missionId); }

void QuorvEventManager::MissionCompleted(bool isSkip)
{
    const int missionId = MissionID();
    const AnalyticsParams params{
        {"missionType", ToString(m_gameType)},
        {"missionID", missionId},
        {"missionStartedType", Prefs::GetString(MISSION_STARTED_TYPE, "")},
        {"CompletedType", std::string(isSkip ? "Skip" : "Win")},
    };
    SetRvLastMissionId(missionId);
    PublisherSdk::Instance().MissionCompleted(params);
}
