/*
 * Hides the switch button at start and hooks its reward callback to HandleSwitchLevel.
 */
#include "flow/MainGamingUI.h"

#include "meta/GameRvButton.h"
#include "engine/ui/HandleWidgets.h"

void MainGamingUI::Start()
{
    HandleWidgets::SetShown(m_switchButton, false);
    if (m_switchButton) {
        m_switchButton->OnRewardAdsSuccess = [this] { HandleSwitchLevel(); };
    }
}
