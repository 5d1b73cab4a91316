#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Lets a key press the button on its object, when a finger could. Of several with one key, the frontmost is pressed.
class Hotkey final : public Component {
public:
    static void Describe(Type<Hotkey>& type);

    bool Matches(std::string_view pressed) const;

private:
    std::string key;        ///< By SDL's name.
    bool numbered = false;  ///< Its key is its place among its active siblings, from 1.
};

}  // namespace engine
