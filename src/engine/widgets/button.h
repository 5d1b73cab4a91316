#pragma once

#include "engine/scene/signal.h"
#include "engine/widgets/selectable.h"

namespace engine {

/// A widget that raises `Clicked` when it is tapped.
class Button : public Selectable {
public:
    static void Describe(Type<Button>& type);

    Signal<> Clicked;  ///< "onClick" in content.

private:
    void OnPressed() override { Clicked.Raise(); }
};

}  // namespace engine
