#pragma once

#include "ai/insects/spider.h"
#include "ai/interaction/effector.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "gameplay/combat/characters/player.h"
#include "support/world_test.h"

namespace Testing {

/// The plainest household object: it holds one user until it is asked to stop.
class Seat final : public Effector {
public:
    using Effector::CheckToShowTutorial;

    bool CanInteract() const override { return !effectable; }
    bool Interact(Corvale::Hushnook::IInteractor* interactor) override;
    void Glow(bool isGlow) override { glows = isGlow; }
    void StartEffect() override {}
    void EndEffect() override {}
    bool Stop() override;

    bool glows = false;
};

}  // namespace Testing

namespace test {

using Quorvel::Skitterden::Spider;

/// An empty floor 40 m square that is one wander zone, with the player at its middle, facing +z.
class InsectTest : public WorldTest {
protected:
    /// `more` is further objects for the scene, each after a comma; `effectors` lists the zone's.
    void BuildFloor(std::string_view more = "", std::string_view effectors = "");
    Tidewrack::Character& Spawn(std::string_view kind, engine::Vec3 position);
    Spider& SpawnSpider(engine::Vec3 position, std::string_view kind = "plain") {
        return Spawn(kind, position).Require<Spider>();
    }
    /// By the player.
    void Hit(const engine::Component& victim, float damage = 1000);
    CharacterValueList& Monsters() { return Load<CharacterValueList>("lists/monsters"); }
    void Raise(const std::string& channel) { Load<engine::AnyChannel>("channels/" + channel).Raise(); }

    static engine::Vec3 PlaceOf(const engine::Component& component) { return component.GetTransform().Position(); }

    engine::Ref<Player> player;
};

}  // namespace test
