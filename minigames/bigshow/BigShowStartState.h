#pragma once
#include "minigames/bigshow/BigShowState.h"

// The first stage of a show: the performer waits on stage with the menu's begin screen over her
// until the start button is tapped; the tap starts the show's music and the next stage.
class BigShowStartState : public BigShowState {
public:
    [[nodiscard]] EBigShowType StateID() const override { return EBigShowType::Start; }
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // The start tap.
    void StartShow();

private:
    bool m_started = false;  // one tap starts the show
};
