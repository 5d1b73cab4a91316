#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/entity.h"

namespace engine {

/// One source of an action's value: a control, or four that make a direction.
struct InputBinding {
    static void Describe(Type<InputBinding>& type);

    Vec2 Value() const;

    std::string control;
    std::string up;
    std::string down;
    std::string left;
    std::string right;
    float scale = 1;
};

/// One thing that a player can ask for, such as a jump.
struct InputAction {
    static void Describe(Type<InputAction>& type);

    /// That of its strongest binding, so that an idle stick does not cancel a key.
    Vec2 Value() const;

    bool continuous = false;  ///< It is performed at every change and every frame, not once for each press.
    std::vector<InputBinding> bindings;
};

/// What a player can ask for, by name, and the controls that ask for it.
class InputActions final : public Asset {
public:
    static void Describe(Type<InputActions>& type);

    std::map<std::string, InputAction, std::less<>> actions;
};

}  // namespace engine
