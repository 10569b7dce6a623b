#pragma once
#include "minigames/dance/MiniDanceDownButtonEffect.h"

// The show dance's tap effect: the mini-game's, on the show's dance screen, logging whether each
// tap found it still busy with the one before.
class BigShowDanceDownButtonEffect : public MiniDanceDownButtonEffect {
protected:
    void OnTap() override;
};
