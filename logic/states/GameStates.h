#pragma once

// The states of the turn machine, one file each.
#include "logic/states/AGameState.h"
#include "logic/states/BoardSetupGameState.h"
#include "logic/states/CheckVictoryGameState.h"
#include "logic/states/DefeatGameState.h"
#include "logic/states/GravityGameState.h"
#include "logic/states/PlayerInputGameState.h"
#include "logic/states/ResolveChainsGameState.h"
#include "logic/states/ResolveDropPointsGameState.h"
#include "logic/states/ResultsGameState.h"
