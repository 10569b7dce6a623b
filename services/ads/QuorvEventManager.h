#pragma once
#include "engine/core/OwnedCallback.h"
#include "sdk/publisher/AnalyticsParams.h"
#include "services/config/ConfigEnums.h"

#include <functional>
#include <optional>
#include <string>

// Turns the start and the end of a mission (a level) into the publisher's progression analytics.
class QuorvEventManager {
public:
    static inline const std::string MISSION_STARTED_TYPE = "MissionStartedType";  // "new" or "retry"
    static inline const std::string RV_LAST_MISSION_ID = "RvLastMissionId";
    // The level manager's save keys: the mission id is the stored current level.
    static inline const std::string LEVEL_KEY = "LEVEL";
    static inline const std::string PREVIOUS_LEVEL_KEY = "PreviousLevel";

    // Installed by the game flow, which owns the levels: the level in play (the replayed one
    // during a replay) and a level's game type from the funnel table. Unset, a start uses the
    // stored level and keeps the last mission type.
    static inline OwnedCallback<int()> OnLevelInPlay{"QuorvEventManager->OnLevelInPlay"};
    static inline OwnedCallback<std::optional<EGameType>(int level)> OnLevelGameType{
        "QuorvEventManager->OnLevelGameType"};

    // Filled when the class is first used; callers run it when it is set.
    static std::function<void()> OnMissionStart;
    static std::function<void(bool isSkip)> OnMissionComplete;
    static std::function<void()> OnMissionFail;
    // The rewarded-video button's hooks, with its placement: shown, tapped, watched to the end.
    static inline std::function<void(const std::string& location)> OnRvImpression;
    static inline std::function<void(const std::string& location)> OnRvClicked;
    static inline std::function<void(const std::string& location)> OnRvWatched;

    // The level in play (the replayed one during a replay) gives the mission type; the stored
    // current level gives the mission id. A start with the same current and previous level is a
    // retry.
    static void MissionStarted();
    static void MissionCompleted(bool isSkip);
    static void MissionFailed();
    // A custom analytics event of that name and data, for the publisher's analytics back end.
    static void SendEvent(const std::string& eventName, const AnalyticsParams& data);

    [[nodiscard]] static int MissionID();          // the stored "LEVEL"
    [[nodiscard]] static int PreviousMissionID();  // the stored "PreviousLevel"
    [[nodiscard]] static int RvLastMissionId();
    static void SetRvLastMissionId(int missionId);

private:
    static constexpr int CustomEventTarget = 4;  // the publisher's code for its analytics back end

    // The parameters of a completion or failure; the mission counts as the last one seen.
    static AnalyticsParams EndMission(const std::string& completedType);

    static inline EGameType m_gameType = EGameType::Pose;  // of the mission started last
    static inline bool m_resetRegistered = false;          // a relaunch in one test process starts at Pose
};
