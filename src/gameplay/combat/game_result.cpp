/*
 * Registers the game result channel with the engine's type system.
 */
#include "gameplay/combat/game_result.h"

#include "engine/scene/describe.h"

ENGINE_TYPE(GameResultEvent);
