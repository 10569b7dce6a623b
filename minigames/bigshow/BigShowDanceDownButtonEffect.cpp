/*
 * Logs the lock before the base class handles the tap, which may change it.
 */
#include "minigames/bigshow/BigShowDanceDownButtonEffect.h"

#include "engine/core/Log.h"

void BigShowDanceDownButtonEffect::OnTap()
{
    Log::Error(std::string("BigShowDanceDownButtonEffect->OnTap: animLock ") + (IsLocked() ? "true" : "false"));
    MiniDanceDownButtonEffect::OnTap();
}
