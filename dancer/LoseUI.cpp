/*
 * Answers the retry tap with a haptic, hides the screen, then runs the level's callback if one is
 * set.
 */
#include "dancer/LoseUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ButtonWiring.h"
#include "sdk/haptics/Haptics.h"

void LoseUI::Start() { WireButton(m_startButton, *this, &LoseUI::OnTapTryAgainButton); }

void LoseUI::OnTapTryAgainButton()
{
    Haptics::Play(EHapticType::Success);
    GetGameObject().SetActive(false);
    if (auto tryAgain = OnTapTryAgain) {
        tryAgain();
    }
}
