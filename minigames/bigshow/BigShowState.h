#pragma once
#include "framework/FSM/FSMState.h"
#include "services/config/ConfigAssetEnums.h"

class BigShowLevel;

// The base of every stage of a staged show: the level is the machine's owner (`entity`).
using BigShowState = Nuvo::Core::FSMState<BigShowLevel, EBigShowType>;
