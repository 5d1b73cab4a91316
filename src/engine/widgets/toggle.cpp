/*
 * Keeps a switch's value and raises its signal only on a change, after storing it, so listeners
 * read the new value.
 */
#include "engine/widgets/toggle.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(Toggle);

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>().Field("isOn", &Toggle::isOn).Field("onValueChanged", &Toggle::ValueChanged);
}

void Toggle::SetOn(bool value) {
    if (std::exchange(isOn, value) != value) ValueChanged.Raise(value);
}

}  // namespace engine
