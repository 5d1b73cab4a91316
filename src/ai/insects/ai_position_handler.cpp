/*
 * Keeps an insect wandering around a pivot and answers requests for a place or an object from the
 * zone nearest to that pivot. Both getters go through CurrentZone, which first renews the pivot if
 * that is due, so merely asking can change the state. The map arrives through an event; until then
 * the pivot stays where the insect was created and there is no zone.
 */
#include "ai/insects/ai_position_handler.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "gameplay/flow/nav_mesh_utils.h"

namespace Quorvel::Skitterden {

using namespace engine;

constexpr float kShortestStay = 2;
constexpr float kLongestStay = 7;

ENGINE_TYPE(AIPositionHandler);

void AIPositionHandler::Describe(Type<AIPositionHandler>& type) {
    type.Field("range", &AIPositionHandler::range)
        .Required("rangeEvent", &AIPositionHandler::rangeEvent)
        .Required("mapPositionHandlerEvent", &AIPositionHandler::mapPositionHandlerEvent);
}

void AIPositionHandler::OnCreate() {
    pivot = GetTransform().Position();
    rangeEvent->Register(this, [this](int metres) { range = static_cast<float>(metres); });
    mapPositionHandlerEvent->Register(this, [this](const Ref<Map>& map) {
        mapPositionHandler = map;
        // The old zone is part of the previous map and must not outlive the switch; the next
        // CurrentZone finds one in the new map.
        group = nullptr;
    });
}

Vec3 AIPositionHandler::GetRandomPosition() {
    const Vec3 own = GetTransform().Position();
    const Map::Group* zone = CurrentZone();
    return zone ? Tidewrack::NavMeshUtils::ClosestOnNavMesh(zone->GetRandomPosition(), own) : own;
}

Corvale::Hushnook::IInteractable* AIPositionHandler::GetRandomInteractable() {
    const Map::Group* zone = CurrentZone();
    return zone ? zone->GetRandomInteractable() : nullptr;
}

void AIPositionHandler::RenewPivot(std::optional<Vec3> point) {
    if (!mapPositionHandler) return;
    pivot = point ? *point : mapPositionHandler->RandomPositionOnNavmesh();
    group = mapPositionHandler->FindClosestGroupFrom(pivot);
    nextPivotChangeTime = Time::Now() + Random::Range(kShortestStay, kLongestStay);
}

const AIPositionHandler::Map::Group* AIPositionHandler::CurrentZone() {
    if (!mapPositionHandler) return nullptr;
    const Vec3 own = GetTransform().Position();
    // An insect that has strayed settles where it is: with a range of 30, being 31 m off gives 961
    // > 900, and its own position becomes the pivot. Within range, the timer moves the pivot to a
    // random place instead.
    if (SqrDistance(own, pivot) > Square(range)) {
        RenewPivot(own);
    } else if (Time::Now() >= nextPivotChangeTime) {
        RenewPivot();
    }
    if (!group) RenewPivot(own);
    return group;
}

}  // namespace Quorvel::Skitterden
