/*
 * Registers each stage class under its own StateID, so the order of these calls doesn't matter,
 * and calling this again leaves the registered types unchanged.
 */
#include "minigames/bigshow/BigShowStates.h"

#include "minigames/bigshow/BigShowDanceState.h"
#include "minigames/bigshow/BigShowFinalState.h"
#include "minigames/bigshow/BigShowMoveState.h"
#include "minigames/bigshow/BigShowPoseState.h"
#include "minigames/bigshow/BigShowStartState.h"

void RegisterBigShowStates()
{
    RegisterBigShowState<BigShowStartState>();
    RegisterBigShowState<BigShowMoveState>();
    RegisterBigShowState<BigShowPoseState>();
    RegisterBigShowState<BigShowDanceState>();
    RegisterBigShowState<BigShowFinalState>();
}
