/*
 * Passes the walk state's requests on to the joystick, hint and arrow, each reached through a
 * handle that may be empty.
 */
#include "minigames/bigshow/BigShowMoveUI.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HandleWidgets.h"
#include "minigames/bigshow/BigShowArrow.h"
#include "sdk/joystick/Joystick.h"

void BigShowMoveUI::OnEnable()
{
    ShowJoyStick(true);
    // The key is written as soon as the hint is shown, so later walks skip it even if this one is
    // abandoned.
    if (Prefs::GetInt(GUIDE_KEY, 0) != 1) {
        SetTipsActive(true);
        Prefs::SetInt(GUIDE_KEY, 1);
    }
}

void BigShowMoveUI::ShowJoyStick(bool shown)
{
    if (Joystick* stick = joystick.Get()) {
        stick->Show(shown);
    }
    // Hiding the joystick does not bring the backdrop back.
    if (shown) {
        HandleWidgets::SetShown(m_backGround, false);
    }
}

void BigShowMoveUI::SetGoal(Transform& goal, Transform& player)
{
    if (BigShowArrow* arrow = m_arrow.Get()) {
        arrow->m_goal = Handle<Transform>(&goal);
        arrow->m_player = Handle<Transform>(&player);
    }
}

void BigShowMoveUI::SetTipsActive(bool active) { HandleWidgets::SetShown(m_tips, active); }

Vector2 BigShowMoveUI::Dir() const
{
    const Joystick* stick = joystick.Get();
    // Without a joystick the direction is zero.
    return stick != nullptr ? stick->GetDirection() : Vector2(0.f);
}

bool BigShowMoveUI::JoyStickIsAlive() const
{
    const Joystick* stick = joystick.Get();
    return stick != nullptr && stick->IsAlive();
}
