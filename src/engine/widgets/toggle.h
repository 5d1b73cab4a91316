#pragma once

#include "engine/scene/signal.h"
#include "engine/widgets/selectable.h"

namespace engine {

/// A switch that a tap turns over. Showing its value is up to whoever listens.
class Toggle final : public Selectable {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// Raises `ValueChanged` if that is a change.
    void SetOn(bool value);

    Signal<bool> ValueChanged;  ///< "onValueChanged" in content.

private:
    void OnPressed() override { SetOn(!isOn); }

    bool isOn = true;
};

}  // namespace engine
