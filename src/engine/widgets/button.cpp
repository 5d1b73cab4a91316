/*
 * Makes the button known to scene content, on top of what a selectable already describes.
 */
#include "engine/widgets/button.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(Button);

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::Clicked);
}

}  // namespace engine
