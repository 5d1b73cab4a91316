#pragma once

#include "engine/scene/component.h"

namespace engine {

class MeshRenderer;

/// Gives its object a box collider around each shape that its model marks as solid, so that a room's walls and
/// doorways are written once for the eye and the body both.
class ShapeColliders final : public Component {
public:
    static void Describe(Type<ShapeColliders>& type);

private:
    void AfterLoad() override;

    Ref<MeshRenderer> renderer;
};

}  // namespace engine
