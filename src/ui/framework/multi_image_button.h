#pragma once

#include <span>

#include "engine/widgets/button.h"

namespace Tidewrack {

/// A button whose state tints its label and icon along with its face.
class MultiImageButton final : public engine::Button {
public:
    /// Those that were active at and below it when it was created.
    std::span<const engine::Ref<engine::Graphic>> Graphics() const { return m_graphics; }

private:
    void OnCreate() override;
    /// Throws for any transition mode but the colour tint.
    void DoStateTransition(engine::SelectionState state, bool instant) override;

    std::vector<engine::Ref<engine::Graphic>> m_graphics;
};

}  // namespace Tidewrack
