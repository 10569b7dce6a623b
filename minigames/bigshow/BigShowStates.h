#pragma once
#include "minigames/bigshow/BigShowLevel.h"

#include <memory>

// Makes the show run `State` for the queue entries of its stage type, unless that type already has
// a stage: the game registers its stages each time it starts, and a stage put in place before (by a
// test) stays.
template <class State>
void RegisterBigShowState()
{
    const EBigShowType type = State().StateID();
    if (!BigShowLevel::IsStateTypeRegistered(type)) {
        BigShowLevel::RegisterStateType(type, [] { return std::make_shared<State>(); });
    }
}

// Registers every stage the show can run.
void RegisterBigShowStates();
