/*
 * Keeps a string and its text block in step, and paints the block at its object's place in the
 * scene.
 */
#include "engine/widgets/world_text.h"

#include "engine/scene/describe.h"
#include "engine/widgets/widget_drawing.h"

namespace engine {

ENGINE_TYPE(WorldText);

void WorldText::Describe(Type<WorldText>& type) {
    type.Field("text", &WorldText::text)
        .Field("size", &WorldText::size)
        .Field("color", &WorldText::color)
        .Field("outlineColor", &WorldText::outlineColor)
        .Field("facesCamera", &WorldText::facesCamera);
}

void WorldText::SetText(std::string value) {
    text = std::move(value);
    block.Set(text);
}

void WorldText::OnEnable() {
    StartDrawingWidgets();
    // Text that was filled in through the described field never passed through SetText, so the
    // block gets it here.
    block.Set(text);
    Join();
}

void WorldText::Paint(Painter& painter, const Camera& camera) const {
    const Transform& own = GetTransform();
    // Facing the camera means taking over its whole rotation, not turning towards its position, so
    // the text stays parallel to the screen even at its edge.
    const Quat rotation = (facesCamera ? camera.GetTransform() : own).Rotation();
    block.PaintInWorld(painter, Compose(own.Position(), rotation, own.WorldScale() * size), color, outlineColor);
}

}  // namespace engine
