#pragma once
#include "engine/core/NamedEnum.h"
#include "engine/core/Object.h"
#include "framework/Event/EventHandle.h"
#include "services/config/ConfigEnums.h"

NAMED_ENUM(EAchievementCompleteType, (Number_Achievement, 0), (Achieve_Achievement, 1));

// One achievement: its id, kinds and whether it is achieved; each kind listens to its own event
// and keeps its state in the preference store.
class AchievementBase : public Object {
public:
    [[nodiscard]] int GetAchievementId() const { return m_id; }
    [[nodiscard]] bool IsAchieved() const { return m_achieved; }
    void SetAchieved(bool achieved) { m_achieved = achieved; }

    virtual void Init(int id, EAchievementType achievementType, EAchievementCompleteType completeType) = 0;
    virtual void Dispose() = 0;
    virtual void RegisterEvent() = 0;
    virtual void UnRegisterEvent() = 0;
    virtual void HandleAchievement(const EventArgs& args) = 0;
    virtual void SavePlayerPrefs() = 0;
    virtual void GetPlayerPrefs() = 0;

protected:
    int m_id = 0;
    EAchievementType m_achievementType = EAchievementType::Gain_Star;
    EAchievementCompleteType m_completeType = EAchievementCompleteType::Number_Achievement;
    bool m_achieved = false;
};
