/*
 * Gives insect tests a seat that one user can hold, and a flat scene with the player in it.
 * Interact takes the seat by keeping the user's effectable, and Stop lets go of it. BuildFloor
 * sets the player, whom Hit names as the source of its damage.
 */
#include "support/insect_test.h"

#include "engine/scene/describe.h"

namespace Testing {

ENGINE_TYPE(Seat);

bool Seat::Interact(Corvale::Hushnook::IInteractor* interactor) {
    if (!CanInteract()) return false;
    InteractTutorial();
    // Without an interactor the call still succeeds, but the seat stays free, since CanInteract
    // looks only at `effectable`.
    effectable = interactor ? interactor->GetEffectable() : nullptr;
    if (effectable) effectable->StartBlockMover(*this);
    return true;
}

bool Seat::Stop() {
    EndMoverAndClearEffectable();
    return true;
}

}  // namespace Testing

namespace test {

using namespace engine;

void InsectTest::BuildFloor(std::string_view more, std::string_view effectors) {
    // Doubled braces come out as single ones; the two plain pairs take `effectors` and then
    // `more`. The zone is 36 wide on a floor of 40, which leaves 2 at each edge.
    BuildScene(Format(R"([
        {{"BoxCollider": {{"center": [0, -0.5, 0], "size": [40, 1, 40]}}}}, {{"NavMeshSurface": {{}}}},
        {{"layer": "Unqueried", "BoxCollider": {{"size": [36, 0.1, 36], "isTrigger": true}},
          "Corvale.Hushnook.MapPositionHandler": {{"groups": [{{"BoxColliders": ["."], "Effectors": [{}]}}]}},
          "Quorvel.Skitterden.MapPositionHandlerReferenceRaiser": {{"channel": "channels/wander-map"}}}},
        {{"template": "characters/player"}} {}])",
                      effectors, more));
    player = FindFirst<Player>();
    player->SetFirstPerson();
    Step();
}

Tidewrack::Character& InsectTest::Spawn(std::string_view kind, Vec3 position) {
    return Instantiate(Load<Object>(Format("spiders/{}", kind)), {.position = position})
        .Require<Tidewrack::Character>();
}

void InsectTest::Hit(const Component& victim, float damage) {
    // Before BuildFloor there is no player, and the hit has no source.
    victim.Require<ITarget>().Hit(
        {.damage = damage, .position = PlaceOf(victim), .source = player ? &player->GetObject() : nullptr});
}

}  // namespace test
