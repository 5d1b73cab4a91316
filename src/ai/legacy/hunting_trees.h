#pragma once

// The behaviour trees that the ogre and the zombie share.

#include "ai/legacy/patrol.h"

namespace Tidewrack {

using HunterBuilder = BT::Builder<BT::PatrolBuilderExtensions>;

/// Runs after the target, and attacks whenever anyone is close, until the target is out of its distance.
engine::bt::Tree BuildPursuit(BT::ISeekData& data, engine::NavMeshAgent& agent, CharacterDetector& detector,
                              std::function<void()> attack, std::function<bool()> isAttacking);

/// Hunts whoever comes near or hits it, and is otherwise idle.
engine::bt::Tree BuildHunter(BT::ISeekData& data, BT::IWasHitData& hits, const engine::bt::Tree& hunt,
                             const engine::bt::Tree& idle);

/// Drawn once for each hunter.
float DrawPatrolPause();

}  // namespace Tidewrack
