/*
 * Works out an action's value from its bindings, reading the controls of the current Input at each
 * call and storing nothing. The Describe functions name the fields for the type description.
 */
#include "engine/input/input_actions.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(InputActions);

void InputBinding::Describe(Type<InputBinding>& type) {
    type.Field("control", &InputBinding::control)
        .Field("up", &InputBinding::up)
        .Field("down", &InputBinding::down)
        .Field("left", &InputBinding::left)
        .Field("right", &InputBinding::right)
        .Field("scale", &InputBinding::scale);
}

Vec2 InputBinding::Value() const {
    const Input& input = Input::Current();
    // A single control takes precedence; the four directions count only when it is empty.
    if (!control.empty()) return input.Control(control) * scale;
    const Vec2 direction{input.Control(right).x - input.Control(left).x, input.Control(up).x - input.Control(down).x};
    // Right and up together give (1, 1), shortened to about (0.71, 0.71), so diagonals are no
    // stronger. Opposite keys cancel out.
    return Normalized(direction) * scale;
}

void InputAction::Describe(Type<InputAction>& type) {
    type.Field("continuous", &InputAction::continuous).Required("bindings", &InputAction::bindings);
}

Vec2 InputAction::Value() const {
    Vec2 strongest;
    for (const InputBinding& binding : bindings) {
        const Vec2 value = binding.Value();
        // On a tie the earlier binding wins.
        if (SqrLength(value) > SqrLength(strongest)) strongest = value;
    }
    return strongest;
}

void InputActions::Describe(Type<InputActions>& type) {
    type.Required("actions", &InputActions::actions);
}

}  // namespace engine
