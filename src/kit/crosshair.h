#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/widgets/canvas_group.h"
#include "kit/character_behaviour.h"
#include "kit/movement_behaviour.h"

namespace kit {

/// Marks at the corners of a rectangle that opens with the weapon's spread, with motion and with each shot, and fades
/// while the character cannot fire from the hip. A subclass says whose it is.
class Crosshair : public engine::Component {
public:
    static void Describe(engine::Type<Crosshair>& type);

protected:
    /// Looks for a character above it.
    void OnCreate() override;
    virtual void Tick();
    /// To be called when the three below have been set.
    void Initialize();

    engine::Ref<CharacterBehaviour> character;
    engine::Ref<InventoryBehaviour> inventory;
    engine::Ref<MovementBehaviour> movement;

private:
    void LateUpdate() final { Tick(); }

    engine::Ref<engine::RectTransform> marks;
    engine::Ref<engine::CanvasGroup> group;
    // In canvas units.
    float restSize = 56;
    float sizePerDegree = 12;
    float sizePerSpeed = 4;
    float sizePerShot = 26;

    float size = 0;
    int shotsSeen = 0;
};

}  // namespace kit
