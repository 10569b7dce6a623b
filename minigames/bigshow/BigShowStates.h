#pragma once
#include "minigames/bigshow/BigShowLevel.h"

#include <memory>

// Makes the show run `State` for the queue entries of its stage type.
template <class State>
void RegisterBigShowState()
{
    BigShowLevel::RegisterStateType(State().StateID(), [] { return std::make_shared<State>(); });
}

// Registers every stage the show can run.
void RegisterBigShowStates();
