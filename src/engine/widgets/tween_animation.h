#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"

namespace engine {

/// What a `TweenAnimation` changes on its object.
enum class TweenedProperty {
    Scale,
    Position,  ///< Local; a widget's anchored position.
    Rotation,  ///< Local Euler angles.
    Alpha,     ///< Of its canvas group, or else its graphic.
};

/// A tween written in content: a pulsing button, turning rays, a panel that slides in.
class TweenAnimation final : public Component {
public:
    static void Describe(Type<TweenAnimation>& type);

    float Duration() const { return duration; }

    /// Forwards from where it stands, or from the start if it stands at the end.
    void Play();
    /// Backwards from where it stands, or from the end if it stands at the start.
    void PlayBackwards();
    void Pause();
    /// Shows that moment, and pauses there.
    void GoTo(float seconds);
    /// Jumps to the end that it is heading for.
    void Complete();

    Signal<> Completed;  ///< It has arrived at either end; "onComplete" in content.

private:
    void OnEnable() override;
    void OnDisable() override;

    const Tween& Built();
    void Show(Vec3 value);

    TweenedProperty property = TweenedProperty::Scale;
    Vec3 from;
    Vec3 to{1};
    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  ///< Negative for ever.
    LoopMode loopMode = LoopMode::Restart;
    bool unscaled = true;
    bool autoPlay = false;  ///< It starts anew whenever it is enabled.

    Tween tween;
};

}  // namespace engine
