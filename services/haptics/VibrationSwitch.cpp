/*
 * Keeps the stored switch cached in m_isVibrate, where 0 means on, so the number is the inverse of
 * the bool. SetIsVibrate changes cache and storage together.
 */
#include "services/haptics/VibrationSwitch.h"

#include "engine/prefs/Prefs.h"
#include "sdk/haptics/Haptics.h"

bool VibrationSwitch::IsVibrate()
{
    if (m_isVibrate == -1) {
        m_isVibrate = Prefs::GetInt(GAME_VIBRAT, 0);
    }
    return m_isVibrate == 0;
}

void VibrationSwitch::SetIsVibrate(bool vibrate)
{
    m_isVibrate = vibrate ? 0 : 1;
    Prefs::SetInt(GAME_VIBRAT, m_isVibrate);
}

void VibrationSwitch::BindHaptics()
{
    m_isVibrate = -1;
    Haptics::BindActiveState(&VibrationSwitch::IsVibrate, &VibrationSwitch::SetIsVibrate);
}
