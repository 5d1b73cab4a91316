#pragma once

#include <vector>

#include "gameplay/combat/characters/shooter.h"

/// Marks its transform as a spawn point.
class SpawnPositionData final : public engine::Component {
public:
    static void Describe(engine::Type<SpawnPositionData>& type);

    /// Whoever the scene has placed here, or null.
    Shooter* GetShooter() const { return shooter; }

private:
    engine::Ref<Shooter> shooter;
};

/// The spawn points of a level whose characters are placed by hand.
class PositionManager final : public engine::Component {
public:
    using Points = std::vector<engine::Ref<SpawnPositionData>>;

    static void Describe(engine::Type<PositionManager>& type);

    const Points& Positions() const { return positions; }
    const Points& PlayerPosition() const { return playerPosition; }

private:
    Points positions;
    Points playerPosition;
};
