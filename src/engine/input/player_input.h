#pragma once

#include <deque>

#include "engine/input/input_actions.h"
#include "engine/scene/object.h"

namespace engine {

/// An action is started and then performed when its value leaves zero, and canceled when it returns there.
enum class InputPhase { Started, Performed, Canceled };

/// What a handler of an action is told.
struct InputContext {
    InputPhase phase = InputPhase::Performed;
    Vec2 value;
};

/// Hands input actions to the components of a character while it is enabled. Disabling it cancels those under way.
class PlayerInput final : public Component {
public:
    static void Describe(Type<PlayerInput>& type);

    /// `input->Action("Jump").Add(this, &Player::OnTryJump)`. Throws for a name that `actions` does not have.
    Event<const InputContext&>& Action(std::string_view name);

private:
    struct Watched {
        const InputAction* action = nullptr;
        Vec2 value;
        Event<const InputContext&> changed;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// With `repeat`, continuous actions are performed even if they have not changed.
    void Poll(bool repeat);
    static void Drive(Watched& watched, Vec2 value, bool repeat);

    Ref<InputActions> actions;
    std::deque<Watched> watched;
};

}  // namespace engine
