/*
 * Ties a star achievement to the global event that carries the star total. Init stores the id,
 * builds the handler and registers it unless the achievement is already marked achieved.
 */
#include "meta/Achievement_Stars.h"

#include "engine/prefs/Prefs.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/AchievementManager.h"

// Both kind arguments are ignored, so the base class defaults, Gain_Star and Number_Achievement,
// stay in place.
void Achievement_Stars::Init(int id, EAchievementType /*achievementType*/, EAchievementCompleteType /*completeType*/)
{
    m_id = id;
    (void)AchievementManager::Instance()->GetAchievementDataById(id);  // the row sets nothing yet
    // Has to be set before RegisterEvent, and is kept in a member because adding and removing both
    // pass this same handler.
    m_onStars = EventHandle(*this, "HandleAchievement", [this](const EventArgs& args) { HandleAchievement(args); });
    GetPlayerPrefs();
    if (!m_achieved) {
        RegisterEvent();
    }
}

void Achievement_Stars::RegisterEvent() { GlobalEvent::AddEvent(EVENT_KEY, m_onStars, false); }

void Achievement_Stars::UnRegisterEvent() { GlobalEvent::RemoveEvent(EVENT_KEY, m_onStars); }

void Achievement_Stars::HandleAchievement(const EventArgs& /*args*/) {}

void Achievement_Stars::SavePlayerPrefs() { m_achieved = Prefs::GetInt(ACHIEVED_KEY, 0) == 1; }

void Achievement_Stars::GetPlayerPrefs() { (void)Prefs::GetInt(ACHIEVED_KEY, 0); }
