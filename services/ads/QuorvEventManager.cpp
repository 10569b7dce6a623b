/*
 * Reports mission starts, completions and failures to the publisher, with parameters built from
 * the saved level and the current mission type. A start has to come first: it picks the mission
 * type and saves the started type, and EndMission reads both back when the mission ends. The
 * mission type is held in memory, the other values in Prefs.
 */
#include "services/ads/QuorvEventManager.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "framework/Core/Singleton/SingletonUtil.h"
#include "sdk/publisher/PublisherSdk.h"

std::function<void()> QuorvEventManager::OnMissionStart = &QuorvEventManager::MissionStarted;
std::function<void(bool)> QuorvEventManager::OnMissionComplete = &QuorvEventManager::MissionCompleted;
std::function<void()> QuorvEventManager::OnMissionFail = &QuorvEventManager::MissionFailed;

int QuorvEventManager::MissionID() { return Prefs::GetInt(LEVEL_KEY, 1); }

int QuorvEventManager::PreviousMissionID() { return Prefs::GetInt(PREVIOUS_LEVEL_KEY, 0); }

int QuorvEventManager::RvLastMissionId() { return Prefs::GetInt(RV_LAST_MISSION_ID, 1); }

void QuorvEventManager::SetRvLastMissionId(int missionId) { Prefs::SetInt(RV_LAST_MISSION_ID, missionId); }

void QuorvEventManager::MissionStarted()
{
    // Only the type lookup uses this level. When level 3 is replayed with 12 stored, the type
    // comes from 3 and the reported id is 12.
    const int level = OnLevelInPlay.IsBound() ? OnLevelInPlay.Call() : MissionID();
    // An unbound callback and a level without a row both give an empty result, which keeps the
    // previous type and logs a warning.
    if (const auto gameType = OnLevelGameType.IsBound() ? OnLevelGameType.Call(level) : std::nullopt) {
        m_gameType = *gameType;
        Nuvo::Core::Singleton::SingletonUtil::RegisterResetOnce(m_resetRegistered, [] { m_gameType = EGameType::Pose; });
    } else {
        Log::Warning("QuorvEventManager->MissionStarted: no funnel row for level " + std::to_string(level) +
                     "; the mission type stays " + ToString(m_gameType));
    }
    const int missionId = MissionID();
    // With nothing saved the ids default to 1 and 0, so the first start is "new"; with both at 5
    // it is a "retry".
    const std::string startedType = PreviousMissionID() == missionId ? "retry" : "new";
    const AnalyticsParams params{
        {"missionType", ToString(m_gameType)},
        {"missionStartedType", startedType},
    };
    SetRvLastMissionId(missionId);
    PublisherSdk::Instance().MissionStarted(missionId, params);
    Prefs::SetString(MISSION_STARTED_TYPE, startedType);
}

void QuorvEventManager::MissionCompleted(bool isSkip)
{
    // A skipped mission is reported as a completion, told apart from a win only by its
    // CompletedType.
    PublisherSdk::Instance().MissionCompleted(EndMission(isSkip ? "Skip" : "Win"));
}

void QuorvEventManager::MissionFailed() { PublisherSdk::Instance().MissionFailed(EndMission("Fail")); }

void QuorvEventManager::SendEvent(const std::string& eventName, const AnalyticsParams& data)
{
    PublisherSdk::Instance().CustomEvent(eventName, data, CustomEventTarget);
}

AnalyticsParams QuorvEventManager::EndMission(const std::string& completedType)
{
    // Read from the save at this moment, so the end must be reported before the stored level moves
    // on: after a step from 5 to 6 it would carry mission 6.
    const int missionId = MissionID();
    AnalyticsParams params{
        {"missionType", ToString(m_gameType)},
        {"missionID", missionId},
        {"missionStartedType", Prefs::GetString(MISSION_STARTED_TYPE, "")},
        {"CompletedType", completedType},
    };
    SetRvLastMissionId(missionId);
    return params;
}
