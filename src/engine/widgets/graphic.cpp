/*
 * Describes what graphics have in common. The tint has no field, so content sets just the colour
 * beneath it.
 */
#include "engine/widgets/graphic.h"

#include "engine/scene/describe.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("blocks", &Graphic::blocks).Operation("SetAlpha", &Graphic::SetAlpha);
}

}  // namespace engine
