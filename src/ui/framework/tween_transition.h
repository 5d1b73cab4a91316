#pragma once

#include "engine/widgets/tween_animation.h"
#include "ui/framework/transition.h"

namespace Quorvel::Skitterden {

/// Opens with one authored animation, and closes with another or with the first played backwards.
class TweenTransition final : public Transition {
public:
    static void Describe(engine::Type<TweenTransition>& type);

    void Open(Callback callback) override;
    void QuickOpen(Callback callback) override;
    void Close(Callback callback) override;
    void QuickClose(Callback callback) override;

private:
    engine::TweenAnimation& PlayOpening();
    engine::TweenAnimation& PlayClosing();
    /// Stops what is playing and forgets its callback: an opening that ended after a close would open the canvas again.
    void Interrupt();
    void WhenCompleted(engine::TweenAnimation& animation, Callback callback);

    engine::Ref<engine::TweenAnimation> openAnimation;
    engine::Ref<engine::TweenAnimation> closeAnimation;
    bool isCloseRevertedOpen = false;
};

}  // namespace Quorvel::Skitterden
