#pragma once

#include "ai/insects/map_position_handler.h"

namespace Quorvel::Skitterden {

/// Gives one insect places to go and things to use, from a zone that changes every few seconds.
class AIPositionHandler final : public engine::Component {
public:
    static void Describe(engine::Type<AIPositionHandler>& type);

    /// On the mesh. Its own position until there is a map.
    engine::Vec3 GetRandomPosition();
    /// Null in a zone without household objects.
    Corvale::Hushnook::IInteractable* GetRandomInteractable();

private:
    using Map = Corvale::Hushnook::MapPositionHandler;

    void OnCreate() override;
    void OnEnable() override { RenewPivot(); }
    /// At `point`, or else anywhere on the map.
    void RenewPivot(std::optional<engine::Vec3> point = std::nullopt);
    /// Renews the pivot first if that is due. Null without a map.
    const Map::Group* CurrentZone();

    float range = 30;  ///< Metres that it may stray from its pivot.
    engine::Ref<engine::IntEvent> rangeEvent;
    engine::Ref<MapPositionHandlerEvent> mapPositionHandlerEvent;

    engine::Ref<Map> mapPositionHandler;
    engine::Vec3 pivot;
    const Map::Group* group = nullptr;  ///< One of the map's own.
    float nextPivotChangeTime = 0;
};

}  // namespace Quorvel::Skitterden
