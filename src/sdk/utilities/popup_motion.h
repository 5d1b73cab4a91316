#pragma once

#include "engine/motion/tween.h"
#include "engine/widgets/image.h"

namespace Quorvel {

/// How a popup comes and goes: its box pops while its backdrop fades. Each motion runs on unscaled time, and takes over
/// from the one before where that stands.
class PopupMotion {
public:
    bool IsInitialized() const { return initialized; }
    /// Remembers the authored look and hides it. Either part may be null.
    void Initialize(engine::Image* backdropImage, engine::Transform* container);

    void Open(float seconds);
    /// Calls `onGone` when the box has shrunk, or at once without one. Does nothing if it has not been opened since the
    /// last call.
    void Close(float seconds, engine::Owner owner, const std::function<void()>& onGone);

private:
    void FadeBackdrop(float alpha, float seconds, engine::Ease ease) const;
    engine::Tween ScaleBox(float scale, float seconds, engine::Ease ease) const;

    engine::Ref<engine::Image> backdrop;
    engine::Ref<engine::Transform> box;
    float initialFade = 0;
    float initialSize = 0;
    bool initialized = false;
    bool isClosing = false;
};

}  // namespace Quorvel
