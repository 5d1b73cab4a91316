/*
 * Turns changes of control values into started, performed and canceled events for the actions that
 * someone has asked for. It polls at every control change, so a press and release within one frame
 * are both noticed, and again when the frame's input has settled, to repeat continuous actions.
 */
#include "engine/input/player_input.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(PlayerInput);

void PlayerInput::Describe(Type<PlayerInput>& type) {
    type.Required("actions", &PlayerInput::actions);
}

Event<const InputContext&>& PlayerInput::Action(std::string_view name) {
    const auto found = actions->actions.find(name);
    if (found == actions->actions.end()) {
        throw std::invalid_argument(Format("{} has no action \"{}\"", actions->Path(), name));
    }
    for (Watched& one : watched) {
        if (one.action == &found->second) return one.changed;
    }
    // A deque leaves its elements in place when it grows, so event references handed out earlier
    // stay valid.
    watched.emplace_back().action = &found->second;
    return watched.back().changed;
}

void PlayerInput::OnEnable() {
    Input::Current().ControlChanged.Add(this, [this] { Poll(false); });
    Input::Current().Settled.Add(this, [this] { Poll(true); });
}

void PlayerInput::OnDisable() {
    Input::Current().ControlChanged.Remove(this);
    Input::Current().Settled.Remove(this);
    // Input no longer calls this component, so this last poll is what cancels actions under way.
    Poll(false);
}

void PlayerInput::Poll(bool repeat) {
    // By index, since a handler may ask for another action.
    for (std::size_t i = 0; i < watched.size(); ++i) {
        Drive(watched[i], IsActiveAndEnabled() ? watched[i].action->Value() : Vec2(), repeat);
    }
}

void PlayerInput::Drive(Watched& watched, Vec2 value, bool repeat) {
    // Stored before any event, so a poll caused by a handler compares against the new value.
    const Vec2 before = std::exchange(watched.value, value);
    if (value == Vec2()) {
        if (before != Vec2()) watched.changed.Raise({InputPhase::Canceled, value});
    } else if (before == Vec2()) {
        watched.changed.Raise({InputPhase::Started, value});
        // A handler of Started may change a control and so poll again; if that changed the value,
        // this one is out of date and is not performed.
        if (watched.value == value) watched.changed.Raise({InputPhase::Performed, value});
    } else if (watched.action->continuous && (repeat || value != before)) {
        watched.changed.Raise({InputPhase::Performed, value});
    }
}

}  // namespace engine
