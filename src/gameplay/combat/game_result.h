/*
 * Defines how a game can stand and the channel that announces it.
 */
#pragma once

#include "engine/scene/channel.h"

enum class GameResult { NotDecided, Victory, Lose };

class GameResultEvent final : public engine::Channel<GameResult> {};
