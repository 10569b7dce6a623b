#pragma once
#include "services/config/ConfigEnums.h"

#include <functional>
#include <string>

// Turns the end of a mission into the publisher's progression analytics.
class QuorvEventManager {
public:
    static inline const std::string MISSION_STARTED_TYPE = "MissionStartedType";
    static inline const std::string RV_LAST_MISSION_ID = "RvLastMissionId";

    // Filled when the class is first used; callers run it when it is set.
    static std::function<void(bool isSkip)> OnMissionComplete;

    static void MissionCompleted(bool isSkip);

    [[nodiscard]] static int MissionID();
    [[nodiscard]] static int RvLastMissionId();
    static void SetRvLastMissionId(int missionId);

private:
    static inline EGameType m_gameType = EGameType::Pose;  // of the mission started last
};
